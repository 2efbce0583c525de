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
    const Vector3 here = transform().position();
    TempV3.y = here.y;
    // Most markers stand still: an unchanged position is not written, which would mark the
    // marker moved and work its local position out again.
    if (TempV3 != here) transform().SetPosition(TempV3);
}

void MiniMapSquare::LateUpdate() {
    Transform* cam = MinimapCam.get();
    if (!cam) {
        Debug::LogErrorOnce(this, "MiniMapSquare: MinimapCam is not set");
        return;
    }
    Vector3 c = cam->position();
    Vector3 p = transform().position();
    const Vector3 here = p;
    // The square is axis-aligned: the map camera does not turn with the player.
    p.x = std::clamp(p.x, c.x - MinimapSize, c.x + MinimapSize);
    p.z = std::clamp(p.z, c.z - MinimapSize, c.z + MinimapSize);
    if (p != here) transform().SetPosition(p);
}

void MiniMapSquare::RegisterFields(ComponentRegistry& r) {
    r.Register<MiniMapSquare>("MiniMapSquare")
        .Reference("MinimapCam", &MiniMapSquare::MinimapCam, "Transform")
        .Field("MinimapSize", &MiniMapSquare::MinimapSize, "m")
        .Range(0, 1e5);
}

}  // namespace sawari
