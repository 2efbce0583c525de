#include "game/world/PointerCapture.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// The test's script as the device, remembering what it was told about the pointer.
class PointerDevice final : public InputBackend {
public:
    explicit PointerDevice(std::shared_ptr<ScriptedInput> script) : script_(std::move(script)) {}
    void Poll(InputState& state) override { script_->Poll(state); }
    void CapturePointer(bool captured) override {
        this->captured = captured;
        ++told;
    }
    bool captured = false;
    int told = 0;

private:
    std::shared_ptr<ScriptedInput> script_;
};

// Played, the pointer is held; a panel that wants a click, or a menu over the game, lets it go
// until it is gone; the toggle key turns either way round by hand.
TEST(PointerCapture, HeldWhilePlayingFreedForPanelsAndMenusAndSwappedByItsKey) {
    TestWorld world;
    InputChannel& channel = world.scene().System<InputSystem>().channel();
    auto device = std::make_shared<PointerDevice>(channel.scripted);
    channel.backend = device;
    world.Spawn<PointerCapture>("Pointer");
    GameObject& panel = world.Create("Phone panel");
    panel.AddComponent<FreesPointer>();
    panel.SetActive(false);
    world.Step();
    EXPECT_TRUE(device->captured) << "playing";
    int told = device->told;
    world.Step(5);
    EXPECT_EQ(device->told, told) << "told only of changes";

    struct Row {
        const char* what;
        bool panelShown;
        bool tapKey;
        bool gated;
        bool captured;
    };
    const Row rows[] = {
        {"the phone rings: a cursor for its buttons", true, false, false, false},
        {"the key takes the pointer back for the view", true, true, false, true},
        {"the panel goes: held, as when playing", false, false, false, true},
        {"the key lets it go by hand", false, true, false, false},
        {"and takes it again", false, true, false, true},
        {"a menu over the game: a cursor", false, false, true, false},
        {"the menu closes: held", false, false, false, true},
    };
    for (const Row& r : rows) {
        panel.SetActive(r.panelShown);
        channel.GateGame(r.gated);
        if (r.tapKey) world.input().TapKey("M");
        world.Step(2);
        EXPECT_EQ(device->captured, r.captured) << r.what;
    }
}

}  // namespace
}  // namespace sawari::test
