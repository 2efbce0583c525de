/*
 * Turns a click or a key press into one call on a gameplay script, chosen by the action string.
 * Awake checks the name and hooks Press to the Button; Update calls Press for the key. Press looks
 * up its target afresh on each call, so targets may come and go between presses. It returns false
 * when the target is missing, and the boarding actions also return false when the attempt itself
 * fails.
 */
#include "game/vehicles/MissionButton.h"

#include <array>

#include "game/vehicles/BoatBoarding.h"
#include "game/vehicles/NearestDoor.h"
#include "game/world/DeliveryViewToggle.h"
#include "mission/Deliveryceleb.h"
#include "mission/MissionMangerScript.h"
#include "mission/MyPlayerScr.h"
#include "mission/mapsys.h"
#include "mission/redmark.h"
#include "mission/remote.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "riding/boarding/qvVehicleRider.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {

namespace {
// The names Awake accepts. A new action needs an entry here as well as a branch in Press, since a
// name not listed is logged and its Button is left unhooked.
constexpr std::array<const char*, 13> kActions = {
    "PhoneAccept", "PhoneEQClose", "Info",       "CutTree",     "StartMissiom2",
    "BuildGarage", "ChangeView",   "OpenBigmap", "CloseBigmap", "updateButton",
    "Mount",       "Board",        "BoardBoat"};
}

bool MissionButton::Known(const std::string& a) {
    for (const char* k : kActions) {
        if (a == k) return true;
    }
    return false;
}

void MissionButton::Awake() {
    if (!Known(action)) {
        Debug::LogErrorOnce(
            this, Debug::Concat("MissionButton on '", name(), "': no action named '", action, "'"));
        return;
    }
    Button* button = gameObject().GetComponent<Button>();
    if (!button) {
        Debug::LogErrorOnce(this,
                            Debug::Concat("MissionButton on '", name(), "': no Button beside it"));
        return;
    }
    // The listener keeps a Ref and asks it on each click, so a click that comes after this
    // component is gone does nothing.
    Ref<MissionButton> self(this);
    button->onClick.AddListener([self] {
        if (MissionButton* b = self.get()) b->Press();
    });
}

void MissionButton::Update() {
    // Calls Press directly and not through the Button's onClick, so other listeners on that Button
    // do not run for a key press.
    if (!key.empty() && Input::GetKeyDown(key)) Press();
}

bool MissionButton::Press() {
    const std::string& a = action;
    Scene& s = scene();
    // Logs and yields false together, so a branch without its target can leave in a single return.
    auto missing = [&]() {
        Debug::LogErrorOnce(
            this, Debug::Concat("MissionButton '", action, "': nothing in the scene runs it"));
        return false;
    };
    if (a == "PhoneAccept" || a == "PhoneEQClose" || a == "Info") {
        MissionMangerScript* m = MissionMangerScript::instance.get();
        if (!m) return missing();
        if (a == "PhoneAccept") m->PhoneAccept();
        if (a == "PhoneEQClose") m->PhoneEQClose();
        if (a == "Info") m->Info();
        return true;
    }
    if (a == "CutTree" || a == "StartMissiom2") {
        MyPlayerScr* p = MyPlayerScr::Ins.get();
        if (!p) return missing();
        if (a == "CutTree") p->CutTree();
        if (a == "StartMissiom2") p->StartMissiom2();
        return true;
    }
    if (a == "BuildGarage") {
        redmark* r = s.FindObjectOfType<redmark>(true);
        if (!r) return missing();
        r->BuildGarage();
        return true;
    }
    if (a == "ChangeView") {
        // The same button brings the player's camera back where the world has the toggle.
        if (DeliveryViewToggle* t = s.FindObjectOfType<DeliveryViewToggle>(true)) {
            t->Toggle();
            return true;
        }
        // Reached only in a scene without a DeliveryViewToggle; with both present, the toggle
        // alone handles the press.
        Deliveryceleb* d = s.FindObjectOfType<Deliveryceleb>(true);
        if (!d) return missing();
        d->ChangeView();
        return true;
    }
    if (a == "OpenBigmap" || a == "CloseBigmap") {
        mapsys* m = s.FindObjectOfType<mapsys>(true);
        if (!m) return missing();
        if (a == "OpenBigmap") m->OpenBigmap();
        if (a == "CloseBigmap") m->CloseBigmap();
        return true;
    }
    if (a == "updateButton") {
        remote* r = s.FindObjectOfType<remote>(true);
        if (!r) return missing();
        r->updateButton();
        return true;
    }
    if (a == "BoardBoat") {
        auto boats = s.FindObjectsOfType<BoatBoarding>();
        if (boats.empty()) return missing();
        // Boats are asked in turn until one takes the player aboard, so a press boards one boat at
        // most. When all refuse, the result is false with no error logged here, because being away
        // from the dock is ordinary play and not a missing target.
        for (BoatBoarding* b : boats) {
            if (b->Board()) return true;
        }
        return false;
    }
    // The player's own riders, as its enter key would run them.
    GameObject* player = MyPlayerScr::Ins ? &MyPlayerScr::Ins->gameObject() : nullptr;
    if (a == "Mount") {
        // No player and a player without this rider component both end as null, and both are
        // reported as a missing target.
        auto* rider = player ? player->GetComponent<qvMotorcycleRider>() : nullptr;
        if (!rider) return missing();
        return rider->TryGetOn();
    }
    // Board has no test of its own: it is what remains after the branches above, so a branch for a
    // new action has to come earlier and return.
    auto* rider = player ? player->GetComponent<qvVehicleRider>() : nullptr;
    if (!rider) return missing();
    return BoardNearestDoor(*rider);
}

void MissionButton::RegisterFields(ComponentRegistry& r) {
    r.Register<MissionButton>("MissionButton")
        .Field("action", &MissionButton::action)
        .Field("key", &MissionButton::key);
}

}  // namespace sawari
