/*
 * Places the camera straight above the followed transform on each physics step, leaving rotation
 * alone. A target at height 2 puts the camera at 52; without a target it stays put and logs.
 */
#include "mission/mapcam.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace sawari {

void mapcam::FixedUpdate() {
    Transform* follow = followTransform.get();
    if (!follow) {
        Debug::LogErrorOnce(this, "mapcam: followTransform is not set");
        return;
    }
    Vector3 p = follow->position();
    p.y += kHeight;
    transform().SetPosition(p);
}

void mapcam::RegisterFields(ComponentRegistry& r) {
    r.Register<mapcam>("mapcam").Reference("followTransform", &mapcam::followTransform,
                                           "Transform");
}

}  // namespace sawari
