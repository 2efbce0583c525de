#pragma once
// The sky around whichever camera draws the screen: a dome shaded from the fog's colour at the
// horizon (so far ground melts into it) to `zenithColor` overhead and warmer toward the sun, a
// sun disc where the scene's directional light comes from, and soft clouds on a flat layer
// overhead, in the dome's vertex colours (a picture would cost a texture read on half the
// screen's pixels). One opaque draw after the rest of the world, unlit, without fog or shadows,
// on the backdrop layer the map cameras leave out.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class SkyDome : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);
    Color zenithColor{0.3f, 0.5f, 0.85f, 1};
    Color sunColor{1, 0.97f, 0.86f, 1};
    Color glowColor{1, 0.9f, 0.7f, 1};  // added to the dome near the sun
    float radius = 800;                 // m; within every camera's far plane
    float sunSize = 2.2f;               // degrees across the disc
    float cloudCover = 0.45f;           // 0 clear .. 1 overcast
    float cloudScale = 700;             // m across a typical cloud
    float cloudHeight = 400;            // m over the camera the cloud layer seems to lie
    int seed = 3;

    void Start() override;
    void LateUpdate() override;

private:
    void Follow();
};

}  // namespace sawari
