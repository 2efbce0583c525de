// The sound card path with SDL's dummy driver (no sound hardware needed): the device pulls
// from the mixer, which then keeps time through what it mixed; without any device the game
// plays silently after one log line.
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace sawari {
namespace {

struct DriverScope {
    explicit DriverScope(const char* driver) {
        const char* old = SDL_getenv("SDL_AUDIODRIVER");
        saved = old ? old : "";
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverScope() { SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1); }
    std::string saved;
};

TEST(SdlAudioDevice, PullsTheQueueFullFromTheMixerWhichAdvancesTheSources) {
    DriverScope driver("dummy");
    auto device = SdlAudioDevice::Open(48000, 2);
    ASSERT_NE(device, nullptr);
    Scene scene;
    AudioSystem& mixer = scene.System<AudioSystem>();
    device->Attach(mixer);
    EXPECT_TRUE(mixer.deviceAttached());
    GameObject& g = scene.CreateObject("Speaker");
    AudioSource& source = g.AddComponent<AudioSource>();
    source.clip = AudioClip::Create("tone", std::vector<float>(48000 * 2, 0.25f), 2, 48000);
    source.playOnAwake = false;
    source.Play();
    device->latencySeconds = 0.1f;
    device->Pump(mixer);
    // One pump fills the queue, at most the wanted depth; the source moved on by as much.
    EXPECT_GT(source.time(), 0.0f);
    EXPECT_LE(source.time(), 0.1f + 1e-3f);
    float after = source.time();
    device->Pump(mixer);  // the queue is still full: nothing more is mixed
    EXPECT_LE(source.time() - after, 0.05f);
    device->Detach(mixer);
    EXPECT_FALSE(mixer.deviceAttached());
}

TEST(SdlAudioDevice, NoDeviceMeansSilentPlayWithOneLogLine) {
    DriverScope driver("no-such-driver");
    int lines = 0;
    int id = Debug::AddListener([&](LogLevel, std::string_view text) {
        if (text.find("Audio") != std::string_view::npos) ++lines;
    });
    auto device = SdlAudioDevice::Open();
    Debug::RemoveListener(id);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace sawari
