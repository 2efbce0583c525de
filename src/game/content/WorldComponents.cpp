/*
 * Fills a component registry with the game's component types, in two separate groups: the mission
 * scripts, and the world with its vehicles, characters and HUD. Both functions work the same way:
 * they hand the caller's registry in turn to each type's own RegisterFields, so what a type
 * exposes is decided in that type's code and these lists decide which types take part. Neither
 * function calls the other, so a caller that needs both groups has to call both. No state is kept
 * here between calls.
 */
#include "game/content/WorldComponents.h"

#include "game/vehicles/BoatBoarding.h"
#include "game/vehicles/MissionButton.h"
#include "game/vehicles/TowingCameraPivot.h"
#include "game/world/AnimatorStates.h"
#include "game/world/BigMapView.h"
#include "game/world/BreakableTarget.h"
#include "game/world/CameraDolly.h"
#include "game/world/DrivingControlsPanel.h"
#include "game/world/ErrandDestination.h"
#include "game/world/ErrandGuide.h"
#include "game/world/GrassTufts.h"
#include "game/world/GroundPath.h"
#include "game/world/HouseDressing.h"
#include "game/world/HudComponents.h"
#include "game/world/IconPulse.h"
#include "game/world/MinimapView.h"
#include "game/world/PointerCapture.h"
#include "game/world/Road.h"
#include "game/world/ShoreFoam.h"
#include "game/world/Signboard.h"
#include "game/world/SkyDome.h"
#include "game/world/StreetProps.h"
#include "game/world/TreeScatter.h"
#include "game/world/ViewPoint.h"
#include "game/world/WorldShape.h"
#include "game/world/WorldTerrain.h"
#include "mission/Deliveryceleb.h"
#include "mission/InsideGargeScr.h"
#include "mission/MiniMapSquare.h"
#include "mission/MissionMangerScript.h"
#include "mission/MissionMarkers.h"
#include "mission/MyPlayerScr.h"
#include "mission/NewBehaviourScript.h"
#include "mission/NewCamFader.h"
#include "mission/WoodCart.h"
#include "mission/bikesit.h"
#include "mission/cementcarttip.h"
#include "mission/cutscenemanager.h"
#include "mission/logscr.h"
#include "mission/mapcam.h"
#include "mission/mapsys.h"
#include "mission/mission005pass.h"
#include "mission/newscript.h"
#include "mission/redmark.h"
#include "mission/remote.h"
#include "mission/tempark.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/fade/ScreenFade.h"
#include "platform/packages/ocean/Ocean.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvShooterMeleeInput.h"
#include "riding/character/qvShooterWeapon.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"
#include "watercraft/BoatHelm.h"

namespace sawari {

// The registry is passed by reference down to each type, so the entries go to the caller's object
// and no component is created here. The calls run top to bottom and nothing comes back from them
// to be checked. A new mission script needs its include above and its own line here to join this
// group.
void RegisterMissionComponents(ComponentRegistry& r) {
    MissionMangerScript::RegisterFields(r);
    MyPlayerScr::RegisterFields(r);
    bikesit::RegisterFields(r);
    NewBehaviourScript::RegisterFields(r);
    mission005pass::RegisterFields(r);
    cementcarttip::RegisterFields(r);
    logscr::RegisterFields(r);
    WoodCart::RegisterFields(r);
    tempark::RegisterFields(r);
    redmark::RegisterFields(r);
    InsideGargeScr::RegisterFields(r);
    Deliveryceleb::RegisterFields(r);
    newscript::RegisterFields(r);
    cutscenemanager::RegisterFields(r);
    NewCamFader::RegisterFields(r);
    mapcam::RegisterFields(r);
    MiniMapSquare::RegisterFields(r);
    mapsys::RegisterFields(r);
    remote::RegisterFields(r);
    // A free function rather than a type's static method: the marker header decides what it adds,
    // so look there before listing a marker type here.
    RegisterMissionMarkers(r);
}

// Works like the mission group, on whichever registry the caller passes. Each type is named once
// across the two functions; keep it so when adding one, since nothing here guards against a second
// registration.
void RegisterWorldComponents(ComponentRegistry& r) {
    WorldShape::RegisterFields(r);
    // No include above carries this type's name; it comes in through another header, as do
    // BareGround, Firearm and MeleeWeapon below. Check for that before removing an include that
    // seems unused.
    FlatZone::RegisterFields(r);
    WorldTerrain::RegisterFields(r);
    GroundPath::RegisterFields(r);
    Road::RegisterFields(r);
    TreeScatter::RegisterFields(r);
    GrassTufts::RegisterFields(r);
    BareGround::RegisterFields(r);
    AnimatorStates::RegisterFields(r);
    CameraDolly::RegisterFields(r);
    DrivingControlsPanel::RegisterFields(r);
    // Another free function standing for a group, whose contents are set by the HUD header.
    RegisterHudComponents(r);
    ErrandDestination::RegisterFields(r);
    ErrandGuide::RegisterFields(r);
    TowingCameraPivot::RegisterFields(r);
    IconPulse::RegisterFields(r);
    // Belongs to this group despite its name, so registering the mission scripts alone leaves it
    // out.
    MissionButton::RegisterFields(r);
    MinimapView::RegisterFields(r);
    BigMapView::RegisterFields(r);
    ScreenFade::RegisterFields(r);
    Ocean::RegisterFields(r);
    // From here to qvThirdPersonCamera come the character types, drawn from both the platform's
    // character package and the riding code.
    qvThirdPersonController::RegisterFields(r);
    qvThirdPersonInput::RegisterFields(r);
    qvShooterMeleeInput::RegisterFields(r);
    MeleeManager::RegisterFields(r);
    HealthController::RegisterFields(r);
    Firearm::RegisterFields(r);
    qvShooterWeapon::RegisterFields(r);
    MeleeWeapon::RegisterFields(r);
    DrawHideMeleeWeapons::RegisterFields(r);
    qvDrawHideShooterWeapons::RegisterFields(r);
    ShooterManager::RegisterFields(r);
    qvThirdPersonCamera::RegisterFields(r);
    BreakableTarget::RegisterFields(r);
    BoatHelm::RegisterFields(r);
    BoatBoarding::RegisterFields(r);
    PointerCapture::RegisterFields(r);
    Signboard::RegisterFields(r);
    StreetProps::RegisterFields(r);
    SkyDome::RegisterFields(r);
    HouseDressing::RegisterFields(r);
    ShoreFoam::RegisterFields(r);
    // A named viewpoint of the world (assets/world/views.json).
    ViewPointData::RegisterFields(r);
}

}  // namespace sawari
