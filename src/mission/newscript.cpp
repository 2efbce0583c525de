#include "mission/newscript.h"

#include "mission/SceneRefs.h"
#include "mission/SceneSwitches.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace sawari {

using namespace mission;

void newscript::Entered(GameObject&) {
    // Later entries find the delivery camera gone; that is the normal case, not an error.
    if (GameObject* cam = DeleveryCam.get()) scene().Destroy(*cam);
    if (GameObject* drive = Need(DrivoCam, *this, "DrivoCam")) SetCameraEnabled(*drive, true);
}

void newscript::OnTriggerEnter(Collider& other) {
    Entered(other.gameObject());
}

void newscript::RegisterFields(ComponentRegistry& r) {
    r.Register<newscript>("newscript")
        .Reference("DeleveryCam", &newscript::DeleveryCam, "GameObject")
        .Reference("DrivoCam", &newscript::DrivoCam, "GameObject");
}

}  // namespace sawari
