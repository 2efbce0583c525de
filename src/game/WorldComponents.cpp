/*
 * Fills a ComponentRegistry with the mission scripts and the world's components, so that each can
 * be created by name and have its members set by key. Register returns a builder, and each chained
 * call ties a text key to a member: Field for plain values, Reference for links to objects or
 * components, Asset for resources, Property where a getter and a setter are needed.
 * RegisterMissionComponents and RegisterWorldComponents do not call each other, so the full set
 * needs both. Helper templates hold the keys shared by firearms, by draw-and-hide components and
 * by the camera's named states.
 */
#include "game/WorldComponents.h"

#include <string>

#include "game/world/AnimatorStates.h"
#include "game/world/BigMapView.h"
#include "game/world/BreakableTarget.h"
#include "game/world/CameraDolly.h"
#include "game/world/Signboard.h"
#include "game/world/HouseDressing.h"
#include "game/world/ShoreFoam.h"
#include "game/world/SkyDome.h"
#include "game/world/StreetProps.h"
#include "game/world/ViewPoint.h"
#include "game/world/DrivingControlsPanel.h"
#include "game/world/IconPulse.h"
#include "game/world/MinimapView.h"
#include "game/world/MissionButton.h"
#include "game/world/Road.h"
#include "game/world/TreeScatter.h"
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
#include "platform/core/ComponentRegistry.h"
#include "platform/packages/character/DrawHideMeleeWeapons.h"
#include "platform/packages/character/HealthController.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/fade/ScreenFade.h"
#include "platform/packages/ocean/Ocean.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "riding/character/qvDrawHideShooterWeapons.h"
#include "riding/character/qvShooterMeleeInput.h"
#include "riding/character/qvShooterWeapon.h"
#include "riding/character/qvThirdPersonCamera.h"
#include "riding/character/qvThirdPersonController.h"
#include "riding/character/qvThirdPersonInput.h"

namespace sawari {

namespace {
// The follow camera's framings by name: "Default", "Far" and "CarRider_Boarding" (pulled back
// while getting in and out of a car), each made on first use so a file may set one alone.
ThirdPersonCameraState& CameraState(ThirdPersonCamera& c, const std::string& name) {
    // A linear search by exact name, so the first of two equal names wins. The reference points
    // into the states vector and holds only until the next push_back, which may move the elements;
    // use it at once, as the setters below do.
    for (ThirdPersonCameraState& s : c.states) {
        if (s.name == name) return s;
    }
    // A missing state starts from the struct's defaults. Setting only Far.fov to 60 on an empty
    // list thus leaves one state, named Far, with fov 60 and the default distance, height, right
    // and smooth. New states stand in the order of their first write, not in the order of the
    // names registered below.
    c.states.push_back(ThirdPersonCameraState{});
    c.states.back().name = name;
    return c.states.back();
}
const ThirdPersonCameraState& CameraState(const ThirdPersonCamera& c, const std::string& name) {
    // Reading must not change the camera, so a missing name yields this shared default state
    // instead of a new entry. Being static, it outlives the call that returns a reference to it.
    static const ThirdPersonCameraState none;
    for (const ThirdPersonCameraState& s : c.states) {
        if (s.name == name) return s;
    }
    return none;
}

// Adds five keys for each of three states, fifteen in all, such as CarRider_Boarding.distance. The
// builder comes in by reference, so the caller's own builder receives them.
template <class C>
void RegisterCameraStates(ComponentTypeBuilder<C>& b) {
    for (const char* stateName : {"Default", "Far", "CarRider_Boarding"}) {
        // The accessors copy this string, which keeps the state's name alive after the loop has
        // ended.
        const std::string n = stateName;
        // The member pointer picks the float within a state, so one lambda serves all five keys.
        // It may hold the builder by reference because it runs only inside this loop; the
        // accessors it hands over are called later and so capture n and m by value.
        auto field = [&b, n](const char* key, float ThirdPersonCameraState::*m, const char* unit) {
            // Field takes a pointer to a member of the component, which cannot reach a vector
            // element that has to be found by name. Property is used instead: the getter goes
            // through the const overload, which adds nothing, and the setter through the other,
            // which adds the state when it is missing.
            b.template Property<float>(
                n + "." + key, [n, m](const C& c) { return CameraState(c, n).*m; },
                [n, m](C& c, float v) { CameraState(c, n).*m = v; }, unit);
        };
        // The key says distance, yet the member is defaultDistance; the other four keys match
        // their members.
        field("distance", &ThirdPersonCameraState::defaultDistance, "m");
        field("height", &ThirdPersonCameraState::height, "m");
        field("right", &ThirdPersonCameraState::right, "m");
        field("fov", &ThirdPersonCameraState::fov, "degrees");
        field("smooth", &ThirdPersonCameraState::smooth, "1/s");
    }
}
}  // namespace

// Lists the keys of Firearm once, for Firearm and qvShooterWeapon alike. The members are named
// through Firearm, so C has to be Firearm or a class derived from it. A key added here appears on
// both components; one meant for a single type belongs at that type's own registration.
template <class C>
void RegisterFirearm(ComponentTypeBuilder<C> b) {
    b.Field("damage", &Firearm::damage)
        .Field("fireRate", &Firearm::fireRate, "1/s")
        .Field("automatic", &Firearm::automatic)
        .Field("clipSize", &Firearm::clipSize)
        .Field("ammo", &Firearm::ammo)
        .Field("reserveAmmo", &Firearm::reserveAmmo)
        .Field("reloadTime", &Firearm::reloadTime, "s")
        .Field("range", &Firearm::range, "m")
        .Field("isLeftHandWeapon", &Firearm::isLeftHandWeapon)
        .Reference("muzzle", &Firearm::muzzle, "Transform")
        .Reference("muzzleFlash", &Firearm::muzzleFlash, "GameObject")
        .Reference("supportHandGrip", &Firearm::supportHandGrip, "Transform")
        .Reference("holster", &Firearm::holster, "GameObject");
}

// Follows RegisterFirearm: C has to be DrawHideWeapons or derived from it, and the melee and
// shooter variants get the same two times in seconds and the same input lock.
template <class C>
void RegisterDrawHide(ComponentTypeBuilder<C> b) {
    b.Field("drawTime", &DrawHideWeapons::drawTime, "s")
        .Field("hideTime", &DrawHideWeapons::hideTime, "s")
        .Field("lockDrawHideInput", &DrawHideWeapons::lockDrawHideInput);
}

// Apart from the numbered keys in the loop, each key repeats the name of its member. The strings
// are what a scene uses, so they keep the exact spelling and capitals, as in MissionMangerScript
// or DeleveryCam. A member can be renamed by changing its pointer here, but changing the string
// breaks the scenes that use the old key.
void RegisterMissionComponents(ComponentRegistry& r) {
    // The last argument of Reference names the type the link holds and has to agree with the
    // member: Player here is an Animator, while PhoneAcceptEQ is a whole GameObject.
    r.Register<MissionMangerScript>("MissionMangerScript")
        .Reference("PhoneAcceptEQ", &MissionMangerScript::PhoneAcceptEQ, "GameObject")
        .Reference("Player", &MissionMangerScript::Player, "Animator")
        .Field("CurrMissionIndex", &MissionMangerScript::CurrMissionIndex)
        .Reference("ShowroomIcon", &MissionMangerScript::ShowroomIcon, "Animator")
        .Reference("Messages1", &MissionMangerScript::Messages1, "Text")
        .Reference("InfoMessage", &MissionMangerScript::InfoMessage, "Text")
        .Reference("ReminderText", &MissionMangerScript::ReminderText, "Text");
    // The builder is kept in a variable because the loop after this chain adds more keys to the
    // same component.
    auto p = r.Register<MyPlayerScr>("MyPlayerScr");
    // Similar names can want different things: Tree links to an Animator and Tree3D to a
    // GameObject, so the two are not interchangeable. TreeHealth is a plain value held by the
    // component itself.
    p.Reference("tp", &MyPlayerScr::tp, "ThirdPersonInput")
        .Reference("tp2", &MyPlayerScr::tp2, "qvThirdPersonMotor")
        .Reference("PLCam", &MyPlayerScr::PLCam, "GameObject")
        .Reference("cam2nd", &MyPlayerScr::cam2nd, "GameObject")
        .Reference("playerAnim", &MyPlayerScr::playerAnim, "Animator")
        .Reference("playerObj", &MyPlayerScr::playerObj, "Transform")
        .Reference("TargetPos", &MyPlayerScr::TargetPos, "Transform")
        .Reference("TargetPosNextDoor", &MyPlayerScr::TargetPosNextDoor, "Transform")
        .Reference("Manager", &MyPlayerScr::Manager, "GameObject")
        .Reference("PlayerUI", &MyPlayerScr::PlayerUI, "GameObject")
        .Reference("PlayerUI2", &MyPlayerScr::PlayerUI2, "GameObject")
        .Reference("DeliverySideCam", &MyPlayerScr::DeliverySideCam, "GameObject")
        .Reference("Cardboard", &MyPlayerScr::Cardboard, "GameObject")
        .Reference("g", &MyPlayerScr::g, "Image")
        .Reference("CementIcon", &MyPlayerScr::CementIcon, "Animator")
        .Reference("PlCementBori", &MyPlayerScr::PlCementBori, "GameObject")
        .Reference("Mission2Sets", &MyPlayerScr::Mission2Sets, "GameObject")
        .Reference("Mission3Sets", &MyPlayerScr::Mission3Sets, "GameObject")
        .Reference("Mission4Sets", &MyPlayerScr::Mission4Sets, "GameObject")
        .Reference("Mission5Sets", &MyPlayerScr::Mission5Sets, "GameObject")
        .Reference("CementCartTip", &MyPlayerScr::CementCartTip, "GameObject")
        .Reference("AxeButton", &MyPlayerScr::AxeButton, "GameObject")
        .Reference("Axe3D", &MyPlayerScr::Axe3D, "GameObject")
        .Reference("Log3d", &MyPlayerScr::Log3d, "GameObject")
        .Reference("Tree", &MyPlayerScr::Tree, "Animator")
        .Field("TreeHealth", &MyPlayerScr::TreeHealth)
        .Reference("Tree3D", &MyPlayerScr::Tree3D, "GameObject")
        .Reference("WoodCartTrigger", &MyPlayerScr::WoodCartTrigger, "GameObject")
        .Reference("cementdownmarker", &MyPlayerScr::cementdownmarker, "GameObject")
        .Reference("JungleIcon", &MyPlayerScr::JungleIcon, "Animator");
    // Two arrays of four objects, bound element by element. The keys count from zero, CementBori.0
    // to CementBori.3, and likewise for CnCementBori. i is both the number in the key and the
    // array index, so the limit must not exceed the length of either array.
    for (size_t i = 0; i < 4; ++i) {
        p.ReferenceAt("CementBori." + std::to_string(i), &MyPlayerScr::CementBori, i, "GameObject");
        p.ReferenceAt("CnCementBori." + std::to_string(i), &MyPlayerScr::CnCementBori, i,
                      "GameObject");
    }
    r.Register<bikesit>("bikesit").Reference("BikeButton", &bikesit::BikeButton, "GameObject");
    r.Register<NewBehaviourScript>("NewBehaviourScript")
        .Reference("CarButton", &NewBehaviourScript::CarButton, "GameObject");
    r.Register<mission005pass>("mission005pass")
        .Reference("ParkSen", &mission005pass::ParkSen, "GameObject");
    r.Register<cementcarttip>("cementcarttip")
        .Reference("CarCart", &cementcarttip::CarCart, "GameObject")
        .Reference("OldCart", &cementcarttip::OldCart, "GameObject");
    r.Register<logscr>("logscr")
        .Reference("WoodLog", &logscr::WoodLog, "GameObject")
        .Reference("HeadLog", &logscr::HeadLog, "GameObject");
    r.Register<WoodCart>("WoodCart")
        .Reference("WoodCartBox", &WoodCart::WoodCartBox, "GameObject")
        .Reference("CartTrigger", &WoodCart::CartTrigger, "GameObject")
        .Reference("MakeGarageSet", &WoodCart::MakeGarageSet, "GameObject");
    // VehControls and RedMark occur here and again on redmark below. Keys belong to the component
    // being registered, so these are separate settings and each needs its own link.
    r.Register<tempark>("tempark")
        .Reference("VehControls", &tempark::VehControls, "GameObject")
        .Reference("TempPark", &tempark::TempPark, "GameObject")
        .Reference("RedMark", &tempark::RedMark, "GameObject");
    // BuildGarageSet is a plain value although it stands among the garage links; GarageSet1 to
    // GarageSet3 point to objects. tpInput asks for a qvThirdPersonInput, whereas MyPlayerScr's tp
    // asks for a ThirdPersonInput.
    r.Register<redmark>("redmark")
        .Reference("VehControls", &redmark::VehControls, "GameObject")
        .Reference("Khudal", &redmark::Khudal, "GameObject")
        .Reference("KhudalButton", &redmark::KhudalButton, "GameObject")
        .Reference("Player", &redmark::Player, "Animator")
        .Reference("RedMark", &redmark::RedMark, "GameObject")
        .Field("BuildGarageSet", &redmark::BuildGarageSet)
        .Reference("GarageSet1", &redmark::GarageSet1, "GameObject")
        .Reference("GarageSet2", &redmark::GarageSet2, "GameObject")
        .Reference("GarageSet3", &redmark::GarageSet3, "GameObject")
        .Reference("tpInput", &redmark::tpInput, "qvThirdPersonInput")
        .Reference("I", &redmark::I, "Image");
    r.Register<InsideGargeScr>("InsideGargeScr")
        .Reference("MainCameraObj", &InsideGargeScr::MainCameraObj, "GameObject")
        .Reference("SecondaryCamObj", &InsideGargeScr::SecondaryCamObj, "GameObject")
        .Reference("DrivoUI", &InsideGargeScr::DrivoUI, "GameObject");
    r.Register<Deliveryceleb>("Deliveryceleb")
        .Reference("DeliverySideCam", &Deliveryceleb::DeliverySideCam, "GameObject")
        .Reference("DrivoCAM", &Deliveryceleb::DrivoCAM, "GameObject")
        .Reference("PlayerCam", &Deliveryceleb::PlayerCam, "GameObject");
    r.Register<newscript>("newscript")
        .Reference("DeleveryCam", &newscript::DeleveryCam, "GameObject")
        .Reference("DrivoCam", &newscript::DrivoCam, "GameObject");
    // The eight cameras are separate members, so each has its own key instead of a numbered one
    // like CementBori.0. cam35 is a name of its own, listed between cam3 and cam4, and not an
    // index.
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
    // No keys: the bare name is enough for the type to be created, with its members at the values
    // the class gives them.
    r.Register<NewCamFader>("NewCamFader");
    r.Register<mapcam>("mapcam").Reference("followTransform", &mapcam::followTransform,
                                           "Transform");
    r.Register<MiniMapSquare>("MiniMapSquare")
        .Reference("MinimapCam", &MiniMapSquare::MinimapCam, "Transform")
        .Field("MinimapSize", &MiniMapSquare::MinimapSize, "m");
    r.Register<mapsys>("mapsys").Reference("bigmap", &mapsys::bigmap, "GameObject");
    r.Register<remote>("remote")
        .Reference("InternetAv", &remote::InternetAv, "GameObject")
        .Reference("StalePanelObj", &remote::StalePanelObj, "GameObject")
        .Field("storeUrl", &remote::storeUrl);
    // Seven types without settings. They still need a line each, since the registry can only
    // create what has been registered.
    r.Register<drytree>("drytree");
    r.Register<fadein>("fadein");
    r.Register<Mission>("Mission");
    r.Register<Mission2Scr>("Mission2Scr");
    r.Register<ParkColliScr>("ParkColliScr");
    r.Register<CollideNDestroy>("CollideNDestroy");
    r.Register<MissionReminder>("MissionReminder");
}

// The optional text after a member is its unit: distances are in metres, durations in seconds,
// rates in 1/s, while seeds, counts, colours and flags carry none. Give a new key with a dimension
// its unit in the same way.
void RegisterWorldComponents(ComponentRegistry& r) {
    // Everything here is in metres except seed and coastSlope. hillScale is therefore a length
    // despite its name, not a factor.
    r.Register<WorldShape>("WorldShape")
        .Field("seed", &WorldShape::seed)
        .Field("boundsMin", &WorldShape::boundsMin, "m")
        .Field("boundsMax", &WorldShape::boundsMax, "m")
        .Field("edgeWidth", &WorldShape::edgeWidth, "m")
        .Field("edgeHeight", &WorldShape::edgeHeight, "m")
        .Field("coastX", &WorldShape::coastX, "m")
        .Field("coastSlope", &WorldShape::coastSlope)
        .Field("seaFloor", &WorldShape::seaFloor, "m")
        .Field("baseHeight", &WorldShape::baseHeight, "m")
        .Field("hillHeight", &WorldShape::hillHeight, "m")
        .Field("hillScale", &WorldShape::hillScale, "m")
        .Field("calmCentre", &WorldShape::calmCentre, "m")
        .Field("calmRadius", &WorldShape::calmRadius, "m")
        .Field("flatMargin", &WorldShape::flatMargin, "m")
        .Field("lowerBound", &WorldShape::lowerBound, "m");
    // blend is a distance in metres, here and on Road, not a weight between 0 and 1.
    r.Register<FlatZone>("FlatZone")
        .Field("size", &FlatZone::size, "m")
        .Field("height", &FlatZone::height, "m")
        .Field("blend", &FlatZone::blend, "m");
    // The last argument of Asset names a kind of resource, where that of Reference names an object
    // or component type. sharedMaterial is thus the physics surface, a physicMaterial, and has
    // nothing to do with the look, which comes from the colours and the texture.
    r.Register<WorldTerrain>("WorldTerrain")
        .Field("start", &WorldTerrain::start, "m")
        .Field("size", &WorldTerrain::size, "m")
        .Field("cellSize", &WorldTerrain::cellSize, "m")
        .Field("color", &WorldTerrain::color)
        .Field("wetColor", &WorldTerrain::wetColor)
        .Field("wetHeight", &WorldTerrain::wetHeight, "m")
        .Asset("sharedMaterial", &WorldTerrain::sharedMaterial, "physicMaterial")
        .Asset("texture", &WorldTerrain::texture, "texture")
        .Field("textureSize", &WorldTerrain::textureSize, "m");
    r.Register<Road>("Road")
        .Field("width", &Road::width, "m")
        .Field("blend", &Road::blend, "m")
        .Field("step", &Road::step, "m")
        .Field("lift", &Road::lift, "m")
        .Field("centreLine", &Road::centreLine)
        .Field("color", &Road::color)
        .Asset("sharedMaterial", &Road::sharedMaterial, "physicMaterial")
        .Asset("texture", &Road::texture, "texture")
        .Field("textureLength", &Road::textureLength, "m");
    r.Register<TreeScatter>("TreeScatter")
        .Field("seed", &TreeScatter::seed)
        .Field("count", &TreeScatter::count)
        .Field("size", &TreeScatter::size, "m")
        .Field("minHeight", &TreeScatter::minHeight, "m")
        .Field("maxHeight", &TreeScatter::maxHeight, "m")
        .Field("leafColor", &TreeScatter::leafColor)
        .Field("trunkColor", &TreeScatter::trunkColor)
        .Field("palms", &TreeScatter::palms)
        .Field("onFlatGround", &TreeScatter::onFlatGround)
        .Field("roadClearance", &TreeScatter::roadClearance, "m")
        .Field("bushes", &TreeScatter::bushes)
        .Field("bushColor", &TreeScatter::bushColor);
    // length is a duration in seconds, as its unit tells, not the number of states registered
    // beside it.
    r.Register<AnimatorStates>("AnimatorStates")
        .Field("states", &AnimatorStates::states)
        .Field("length", &AnimatorStates::length, "s");
    // from and to, and lookAt and lookAtEnd, are two pairs of points in metres; duration is the
    // one time given for them.
    r.Register<CameraDolly>("CameraDolly")
        .Field("from", &CameraDolly::from, "m")
        .Field("to", &CameraDolly::to, "m")
        .Field("lookAt", &CameraDolly::lookAt, "m")
        .Field("lookAtEnd", &CameraDolly::lookAtEnd, "m")
        .Field("duration", &CameraDolly::duration, "s");
    r.Register<DrivingControlsPanel>("DrivingControlsPanel");
    r.Register<IconPulse>("IconPulse")
        .Field("state", &IconPulse::state)
        .Field("rate", &IconPulse::rate, "1/s");
    r.Register<MissionButton>("MissionButton").Field("action", &MissionButton::action);
    // mapCamera wants the Camera component itself, whereas the cam keys of cutscenemanager want
    // the GameObject that is switched. The same holds for BigMapView below.
    r.Register<MinimapView>("MinimapView")
        .Reference("mapCamera", &MinimapView::mapCamera, "Camera")
        .Reference("corner", &MinimapView::corner, "Image")
        .Field("resolution", &MinimapView::resolution);
    r.Register<BigMapView>("BigMapView")
        .Reference("mapCamera", &BigMapView::mapCamera, "Camera")
        .Reference("map", &BigMapView::map, "Image")
        .Field("worldMin", &BigMapView::worldMin, "m")
        .Field("worldMax", &BigMapView::worldMax, "m")
        .Field("margin", &BigMapView::margin, "m")
        .Field("height", &BigMapView::height, "m")
        .Field("depth", &BigMapView::depth, "m")
        .Field("resolution", &BigMapView::resolution);
    r.Register<ScreenFade>("ScreenFade").Field("fadeColor", &ScreenFade::fadeColor);
    r.Register<Ocean>("Ocean")
        .Field("halfCells", &Ocean::halfCells)
        .Field("cellSize", &Ocean::cellSize, "m")
        .Field("shallowDepth", &Ocean::shallowDepth, "m");
    // The on-foot character's controller; the stand-in walker moves the player, so the world
    // gives it no speed of its own and uses it for what the showroom asks (stop, lock).
    r.Register<qvThirdPersonController>("qvThirdPersonController")
        .Field("walkSpeed", &qvThirdPersonController::walkSpeed, "m/s")
        .Field("runningSpeed", &qvThirdPersonController::runningSpeed, "m/s")
        .Field("sprintSpeed", &qvThirdPersonController::sprintSpeed, "m/s");
    r.Register<qvThirdPersonInput>("qvThirdPersonInput")
        .Reference("tpCamera", &qvThirdPersonInput::tpCamera, "ThirdPersonCamera");
    // The player's input as the character template makes it: movement, strikes and shots.
    r.Register<qvShooterMeleeInput>("qvShooterMeleeInput")
        .Reference("tpCamera", &qvShooterMeleeInput::tpCamera, "ThirdPersonCamera")
        .Field("unarmedAttacks", &qvShooterMeleeInput::unarmedAttacks)
        .Field("autoReload", &qvShooterMeleeInput::autoReload);
    // With two member pointers Field goes through a struct held in the component: first
    // hitProperties, then hitRecoilLayer inside it. The key shows only the inner name, so a scene
    // need not know about the struct.
    r.Register<MeleeManager>("MeleeManager")
        .Field("hitRecoilLayer", &MeleeManager::hitProperties, &HitProperties::hitRecoilLayer);
    // Weapons and what they hurt, so a scene can place guns, blades and targets.
    r.Register<HealthController>("HealthController")
        .Field("maxHealth", &HealthController::maxHealth)
        .Field("fillHealthOnStart", &HealthController::fillHealthOnStart);
    // The builder goes straight into the helper, as nothing is added afterwards. Both types are
    // registered under their own names and offer the same thirteen keys.
    RegisterFirearm(r.Register<Firearm>("Firearm"));
    RegisterFirearm(r.Register<qvShooterWeapon>("qvShooterWeapon"));
    // Here damage reaches into the Damage struct and sets damageValue alone, unlike a firearm's
    // damage key, which binds its member directly. The rest of the struct stays as the class
    // leaves it.
    r.Register<MeleeWeapon>("MeleeWeapon")
        .Field("damage", &MeleeWeapon::damage, &Damage::damageValue)
        .Field("hitStart", &MeleeWeapon::hitStart, "m")
        .Field("hitEnd", &MeleeWeapon::hitEnd, "m")
        .Field("hitRadius", &MeleeWeapon::hitRadius, "m")
        .Field("leftHand", &MeleeWeapon::leftHand)
        .Reference("holster", &MeleeWeapon::holster, "GameObject");
    RegisterDrawHide(r.Register<DrawHideMeleeWeapons>("DrawHideMeleeWeapons"));
    RegisterDrawHide(r.Register<qvDrawHideShooterWeapons>("qvDrawHideShooterWeapons"));
    r.Register<ShooterManager>("ShooterManager")
        .Field("useLeftIK", &ShooterManager::useLeftIK)
        .Field("useRightIK", &ShooterManager::useRightIK)
        .Field("hipFireShot", &ShooterManager::hipFireShot);
    // Kept in a named variable because RegisterCameraStates takes the builder by non-const
    // reference, which a temporary cannot bind to.
    auto cam = r.Register<qvThirdPersonCamera>("qvThirdPersonCamera");
    cam.Reference("target", &qvThirdPersonCamera::target, "Transform");
    // C becomes qvThirdPersonCamera here. It has to convert to ThirdPersonCamera, since
    // CameraState takes that type and searches its states.
    RegisterCameraStates(cam);
    // Things that can be hurt and break (the yard's targets).
    r.Register<HealthController>("HealthController")
        .Field("maxHealth", &HealthController::maxHealth)
        .Field("fillHealthOnStart", &HealthController::fillHealthOnStart);
    // pieces is a single link despite its plural name; separate elements would need ReferenceAt,
    // as CementBori does.
    r.Register<BreakableTarget>("BreakableTarget")
        .Reference("pieces", &BreakableTarget::pieces, "GameObject")
        .Field("scatterSpeed", &BreakableTarget::scatterSpeed, "m/s");
    // size in metres times pixelsPerMetre gives pixels: a side of 2 m at 100 px/m comes to 200 px.
    // Doubling pixelsPerMetre doubles both sides and so takes four times the pixels.
    r.Register<Signboard>("Signboard")
        .Field("hindi", &Signboard::hindi)
        .Field("english", &Signboard::english)
        .Field("size", &Signboard::size, "m")
        .Field("boardColor", &Signboard::boardColor)
        .Field("textColor", &Signboard::textColor)
        .Field("pixelsPerMetre", &Signboard::pixelsPerMetre, "px/m");
    // spacing with offset and poleSpacing with poleOffset are two separate pairs, so the poles can
    // be moved without touching the props. stopAt is in metres as well and not a time.
    r.Register<StreetProps>("StreetProps")
        .Field("seed", &StreetProps::seed)
        .Field("props", &StreetProps::props)
        .Field("spacing", &StreetProps::spacing, "m")
        .Field("offset", &StreetProps::offset, "m")
        .Field("poleSpacing", &StreetProps::poleSpacing, "m")
        .Field("poleOffset", &StreetProps::poleOffset, "m")
        .Field("keepClear", &StreetProps::keepClear, "m")
        .Field("stopAt", &StreetProps::stopAt, "m");
    r.Register<HouseDressing>("HouseDressing")
        .Field("seed", &HouseDressing::seed)
        .Field("shops", &HouseDressing::shops)
        .Field("shopShare", &HouseDressing::shopShare)
        .Field("balconyShare", &HouseDressing::balconyShare)
        .Field("hutShare", &HouseDressing::hutShare);
    // seaLevel is a setting of its own: no key links it to the Ocean or the WorldShape, so a scene
    // gives it here.
    r.Register<ShoreFoam>("ShoreFoam")
        .Field("fromZ", &ShoreFoam::fromZ, "m")
        .Field("toZ", &ShoreFoam::toZ, "m")
        .Field("step", &ShoreFoam::step, "m")
        .Field("seaLevel", &ShoreFoam::seaLevel, "m")
        .Field("width", &ShoreFoam::width, "m")
        .Field("color", &ShoreFoam::color);
    // sunSize is an angle in degrees, while radius is in metres, so the sun's apparent size does
    // not depend on the dome: 2 degrees span about 3.5 m at a radius of 100 m and 35 m at 1,000 m.
    r.Register<SkyDome>("SkyDome")
        .Field("zenithColor", &SkyDome::zenithColor)
        .Field("sunColor", &SkyDome::sunColor)
        .Field("glowColor", &SkyDome::glowColor)
        .Field("radius", &SkyDome::radius, "m")
        .Field("sunSize", &SkyDome::sunSize, "degrees")
        .Field("cloudCover", &SkyDome::cloudCover)
        .Field("cloudScale", &SkyDome::cloudScale, "m")
        .Field("cloudHeight", &SkyDome::cloudHeight, "m")
        .Field("seed", &SkyDome::seed);
    // A named viewpoint of the world (assets/world/views.json).
    r.Register<ViewPointData>("ViewPointData")
        .Field("target", &ViewPointData::view, &View::target)
        .Field("eye", &ViewPointData::view, &View::eye, "m")
        .Field("lookAt", &ViewPointData::view, &View::lookAt, "m")
        .Field("fieldOfView", &ViewPointData::view, &View::fieldOfView, "degrees")
        .Field("seconds", &ViewPointData::view, &View::seconds, "s")
        .Field("show", &ViewPointData::view, &View::show);
}

}  // namespace sawari
