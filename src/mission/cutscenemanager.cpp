/*
 * Plays a timed camera sequence by comparing one running clock with a table of switches. Update
 * adds the frame time, reapplies each row already due, then handles the ending from 50 seconds on.
 * Nothing remembers which row ran last, so the outcome depends on time and row order alone.
 */
#include "mission/cutscenemanager.h"

#include "mission/SceneRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace sawari {

using mission::SetShown;

void cutscenemanager::Update() {
    time += Time::deltaTime();
    // Every row whose time has come, every frame, in order: later rows win.
    struct Row {
        float at;  // s
        Ref<GameObject>* hide;
        const char* hideName;
        Ref<GameObject>* show;
        const char* showName;
    };
    const Row rows[] = {
        {4, &cam0, "cam0", &cam1, "cam1"},    {8, &cam1, "cam1", &cam2, "cam2"},
        {15, &cam2, "cam2", &cam3, "cam3"},   {25, &cam3, "cam3", &cam35, "cam35"},
        {30, &cam35, "cam35", &cam4, "cam4"}, {40, &cam4, "cam4", &cam5, "cam5"},
    };
    // At 9 s the rows for 4 and 8 both run: cam1 is shown by the first and hidden by the second,
    // which leaves cam2 on.
    for (const Row& r : rows) {
        if (time < r.at) continue;
        SetShown(*r.hide, false, *this, r.hideName);
        SetShown(*r.show, true, *this, r.showName);
    }
    // Must follow the loop, because the 40 s row shows cam5 again on this same frame.
    if (time >= 50) {
        SetShown(cam5, false, *this, "cam5");
        SetShown(MissionManger, true, *this, "MissionManger");
        SetShown(cam6, true, *this, "cam6");
    }
}

void cutscenemanager::RegisterFields(ComponentRegistry& r) {
    r.Register<cutscenemanager>("cutscenemanager")
        .Reference("cam0", &cutscenemanager::cam0, "GameObject")
        .Reference("cam1", &cutscenemanager::cam1, "GameObject")
        .Reference("cam2", &cutscenemanager::cam2, "GameObject")
        .Reference("cam3", &cutscenemanager::cam3, "GameObject")
        .Reference("cam35", &cutscenemanager::cam35, "GameObject")
        .Reference("cam4", &cutscenemanager::cam4, "GameObject")
        .Reference("cam5", &cutscenemanager::cam5, "GameObject")
        .Reference("cam6", &cutscenemanager::cam6, "GameObject")
        .Reference("Fader", &cutscenemanager::Fader, "GameObject")
        .Reference("MissionManger", &cutscenemanager::MissionManger, "GameObject");
}

}  // namespace sawari
