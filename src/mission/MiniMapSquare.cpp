#include "mission/MiniMapSquare.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace sawari {

void MiniMapSquare::Update() {
    Transform* parent = transform().parent();
    if (!parent) return;
    TempV3 = parent->position();
    TempV3.y = transform().position().y;
    transform().SetPosition(TempV3);
}

void MiniMapSquare::LateUpdate() {
    Transform* cam = MinimapCam.get();
    if (!cam) {
        Debug::LogErrorOnce(this, "MiniMapSquare: MinimapCam is not set");
        return;
    }
    Vector3 c = cam->position();
    Vector3 p = transform().position();
    // The square is axis-aligned: the map camera does not turn with the player.
    p.x = std::clamp(p.x, c.x - MinimapSize, c.x + MinimapSize);
    p.z = std::clamp(p.z, c.z - MinimapSize, c.z + MinimapSize);
    transform().SetPosition(p);
}

void MiniMapSquare::RegisterFields(ComponentRegistry& r) {
    r.Register<MiniMapSquare>("MiniMapSquare")
        .Reference("MinimapCam", &MiniMapSquare::MinimapCam, "Transform")
        .Field("MinimapSize", &MiniMapSquare::MinimapSize, "m")
        .Range(0, 1e5);
}

}  // namespace sawari
