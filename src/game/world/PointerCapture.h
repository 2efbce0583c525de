#pragma once
// Holds the pointer while the game is played, so the mouse turns the view without ever
// reaching the screen's edge, and lets it go whenever something on screen wants a click: a
// menu over the game (its input gated), or any object with a FreesPointer shown (the phone's
// panel, the big map, a button the errand waits for). `toggleKey` lets it go or takes it back
// by hand; a panel coming or going hands the choice back to the rule above.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace sawari {

class ComponentRegistry;

// How many objects that need the cursor a scene shows now.
class PointerPanels final : public SceneSystem {
public:
    explicit PointerPanels(Scene&) {}
    int shown = 0;
};

// Marks an object whose showing needs the cursor.
class FreesPointer : public Behaviour {
public:
    void OnEnable() override { ++scene().System<PointerPanels>().shown; }
    void OnDisable() override { --scene().System<PointerPanels>().shown; }
};

class PointerCapture : public Behaviour {
public:
    // With FreesPointer beside it.
    static void RegisterFields(ComponentRegistry& registry);

    std::string toggleKey = "M";  // M for the mouse; Left Alt walks slowly

    void Update() override;
    void OnDisable() override;
    // Whether the pointer should be held now.
    bool wanted() const { return wanted_; }

private:
    bool wanted_ = false;
    bool byHand_ = false;  // the toggle key turned the rule round
    bool lastNeeded_ = false;
};

}  // namespace sawari
