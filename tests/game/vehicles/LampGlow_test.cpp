// A lamp's lens glows while its light is on and goes back to its own colour when it goes off.
#include "game/vehicles/LampGlow.h"

#include <gtest/gtest.h>

#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

TEST(LampGlow, TheLensGlowsWhileItsLightIsOn) {
    TestWorld world;
    GameObject& lamp = world.Create("BrakeLight");
    Light& light = lamp.AddComponent<Light>();
    light.intensity = 0;
    GameObject& lensObject = world.Create("Lens", &lamp.transform());
    lensObject.AddComponent<MeshFilter>(Meshes::Box());
    MeshRenderer& lens = lensObject.AddComponent<MeshRenderer>();
    const Color own{0.6f, 0.05f, 0.04f, 1};
    lens.material.color = own;
    LampGlow& glow = lensObject.AddComponent<LampGlow>();
    glow.light = &light;
    glow.litColor = {1, 0.2f, 0.1f, 1};

    struct Row {
        float intensity;
        bool enabled;
        bool glows;
    } rows[] = {
        {0, true, false},       // off
        {1.5f, true, true},     // braking
        {0.005f, true, false},  // below the threshold: a light fading out counts as off
        {1.5f, false, false},   // a disabled light is dark whatever its intensity
        {0, true, false},       // and back to the lens's own colour
    };
    for (const Row& r : rows) {
        light.intensity = r.intensity;
        light.SetEnabled(r.enabled);
        world.Step();
        EXPECT_EQ(lens.material.unlit, r.glows) << r.intensity << " " << r.enabled;
        const Color expected = r.glows ? glow.litColor : own;
        EXPECT_FLOAT_EQ(lens.material.color.r, expected.r) << r.intensity << " " << r.enabled;
        EXPECT_FLOAT_EQ(lens.material.color.g, expected.g) << r.intensity << " " << r.enabled;
    }
}

}  // namespace
}  // namespace sawari::test
