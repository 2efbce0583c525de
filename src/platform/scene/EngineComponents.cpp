/*
 * Describes the engine's components to the ComponentRegistry: the name each type goes by, and the
 * named fields through which its values are read and written, with units, bounds and enum names.
 * RegisterEngineComponents is the entry point and runs one helper per area, all adding to the same
 * registry. Plain members are bound by member pointer; values that need a setter, a cast or a
 * conversion go through a getter and setter pair. The strings are the names that files use, so
 * renaming one breaks files already written with it.
 */
#include "platform/scene/EngineComponents.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AmbienceZone.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/HumanoidFigure.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace sawari {

namespace {

// Registers the fields that the box, sphere, capsule and mesh colliders have in common, then
// returns the builder so that the caller can chain its own fields onto the same type.
template <class C>
ComponentTypeBuilder<C> RegisterCollider(ComponentRegistry& r, std::string name) {
    auto b = r.Register<C>(std::move(name));
    // Through the setters, so a loaded or edited field rebuilds the collider.
    b.template Property<bool>(
         "isTrigger", [](const C& c) { return c.isTrigger(); },
         [](C& c, bool v) { c.SetIsTrigger(v); })
        .AssetProperty(
            "sharedMaterial", "physicMaterial",
            [](const C& c) { return std::shared_ptr<const void>(c.sharedMaterial()); },
            [](C& c, const std::shared_ptr<const void>& asset) {
                // Assets travel through the registry as shared_ptr<const void>. The static cast
                // relies on the kind "physicMaterial" delivering a PhysicMaterial, as nothing
                // checks the type here, and the const cast is needed because the setter takes a
                // mutable one. Both casts pass a null through as null.
                c.SetSharedMaterial(std::const_pointer_cast<PhysicMaterial>(
                    std::static_pointer_cast<const PhysicMaterial>(asset)));
            });
    return b;
}

// A collider of a simple shape placed about its own centre.
template <class C>
ComponentTypeBuilder<C> RegisterShape(ComponentRegistry& r, std::string name) {
    auto b = RegisterCollider<C>(r, std::move(name));
    // `template` is required because the type of b depends on C; without it the compiler would
    // read the < as a comparison. MeshCollider is registered without this step and so has no
    // "center".
    b.template Property<Vector3>(
        "center", [](const C& c) { return c.center(); },
        [](C& c, const Vector3& v) { c.SetCenter(v); }, "m");
    return b;
}

// A Range bounds the field named just before it in the chain, so a new field has to go after its
// neighbour's Range, not between the two.
void RegisterPhysics(ComponentRegistry& r) {
    r.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass, "kg")
        .Range(1e-3, 1e6)
        .Field("drag", &Rigidbody::drag, "1/s")
        .Range(0, 1e4)
        .Field("angularDrag", &Rigidbody::angularDrag, "1/s")
        .Range(0, 1e4)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Enum("interpolation", &Rigidbody::interpolation, {"None", "Interpolate"})
        // Flags: the sum of the freeze bits (2, 4, 8 position X/Y/Z; 16, 32, 64 rotation).
        .Property<int>(
            "constraints", [](const Rigidbody& b) { return static_cast<int>(b.constraints); },
            [](Rigidbody& b, int v) {
                // 0x7e is 2+4+8+16+32+64, so bits outside the six freeze flags are dropped: 11
                // (8+2+1) is stored as 10.
                b.constraints = static_cast<RigidbodyConstraints>(v & 0x7e);
            })
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity, "rad/s")
        .Range(0, 1e4);
    using Box = BoxCollider;
    using Sphere = SphereCollider;
    using Capsule = CapsuleCollider;
    // The size is set through SetSize and not by member pointer, for the same reason as the shared
    // collider fields: the shape has to follow the new value.
    RegisterShape<Box>(r, "BoxCollider")
        .Property<Vector3>(
            "size", [](const Box& c) { return c.size(); },
            [](Box& c, const Vector3& v) { c.SetSize(v); }, "m")
        .Range(0, 1e5);
    RegisterShape<Sphere>(r, "SphereCollider")
        .Property<float>(
            "radius", [](const Sphere& c) { return c.radius(); },
            [](Sphere& c, float v) { c.SetRadius(v); }, "m")
        .Range(0, 1e5);
    // Radius and height are separate properties, each bounded by itself; no rule between the two
    // is applied here. The direction is an integer with three accepted values, 0 to 2.
    RegisterShape<Capsule>(r, "CapsuleCollider")
        .Property<float>(
            "radius", [](const Capsule& c) { return c.radius(); },
            [](Capsule& c, float v) { c.SetRadius(v); }, "m")
        .Range(0, 1e5)
        .Property<float>(
            "height", [](const Capsule& c) { return c.height(); },
            [](Capsule& c, float v) { c.SetHeight(v); }, "m")
        .Range(0, 1e5)
        .Property<int>(
            "direction", [](const Capsule& c) { return c.direction(); },
            [](Capsule& c, int v) { c.SetDirection(v); })
        .Range(0, 2);
    // The triangles come from a mesh asset; the collider keeps its own copy of them.
    RegisterCollider<MeshCollider>(r, "MeshCollider")
        // Read on load only: the collider does not remember which mesh it came from.
        .AssetProperty(
            "mesh", "mesh", [](const MeshCollider&) { return std::shared_ptr<const void>(); },
            [](MeshCollider& c, const std::shared_ptr<const void>& asset) {
                // As with the other assets, the cast trusts the kind name: "mesh" has to deliver a
                // Mesh.
                auto mesh = std::static_pointer_cast<const Mesh>(asset);
                // The old triangles are cleared before the null check, so setting no mesh leaves
                // both arrays empty, and a new mesh never mixes with indices of the one before.
                c.vertices.clear();
                c.indices.clear();
                if (!mesh) return;
                c.vertices = mesh->vertices();
                // Copied one by one because the mesh holds its indices as int and the collider as
                // uint32_t.
                for (int i : mesh->triangles()) c.indices.push_back(static_cast<uint32_t>(i));
                // Comes after both arrays are filled, so whatever reacts to the change finds
                // vertices and indices that belong together.
                c.MarkMeshChanged();
            });
    using W = WheelCollider;
    using F = WheelFrictionCurve;
    // Binds the five numbers of one friction curve under a common prefix. The curve is passed as a
    // member pointer, so both curves get the same names and bounds from one list; the builder is
    // passed by reference, so the fields land on the wheel registered below.
    auto friction = [](ComponentTypeBuilder<W>& b, const std::string& prefix, F W::*curve) {
        b.Field(prefix + ".extremumSlip", curve, &F::extremumSlip)
            .Range(0, 100)
            .Field(prefix + ".extremumValue", curve, &F::extremumValue)
            .Range(0, 100)
            .Field(prefix + ".asymptoteSlip", curve, &F::asymptoteSlip)
            .Range(0, 100)
            .Field(prefix + ".asymptoteValue", curve, &F::asymptoteValue)
            .Range(0, 100)
            .Field(prefix + ".stiffness", curve, &F::stiffness)
            .Range(0, 100);
    };
    // Registered directly and not through RegisterCollider, so a wheel offers neither "isTrigger"
    // nor "sharedMaterial".
    auto wheel = r.Register<W>("WheelCollider");
    // Bounds a real wheel stays in: a spring of 1e12 N/m flings the body across the world.
    wheel.Field("radius", &W::radius, "m")
        .Range(0.01, 10)
        .Field("mass", &W::mass, "kg")
        .Range(1e-3, 1e4)
        .Field("wheelDampingRate", &W::wheelDampingRate, "N·m·s")
        .Range(0, 1e4)
        .Field("suspensionDistance", &W::suspensionDistance, "m")
        .Range(0, 10)
        .Field("forceAppPointDistance", &W::forceAppPointDistance, "m")
        .Range(-10, 10)
        .Field("center", &W::center, "m")
        .Range(-100, 100)
        .Field("suspensionSpring.spring", &W::suspensionSpring, &JointSpring::spring, "N/m")
        .Range(0, 1e7)
        .Field("suspensionSpring.damper", &W::suspensionSpring, &JointSpring::damper, "N·s/m")
        .Range(0, 1e6)
        .Field("suspensionSpring.targetPosition", &W::suspensionSpring,
               &JointSpring::targetPosition)
        .Range(0, 1);
    // Gives names such as "forwardFriction.extremumSlip"; the dot is part of the string passed in.
    friction(wheel, "forwardFriction", &W::forwardFriction);
    friction(wheel, "sidewaysFriction", &W::sidewaysFriction);
}

// Adds the fields that MeshRenderer and SkinnedMeshRenderer take from Renderer and its material.
// The builder comes by value, so the result of Register can be passed straight in; the skinned
// renderer passes a copy and goes on with its own, which requires both to write to the same
// registration.
template <class R>
void RegisterMaterial(ComponentTypeBuilder<R> b) {
    b.Field("castShadows", &Renderer::castShadows)
        .Field("lodToleranceScale", &Renderer::lodToleranceScale)
        .Field("maxDistance", &Renderer::maxDistance, "m")
        .Range(0, 100000)
        .Field("material.color", &Renderer::material, &Material::color)
        .Field("material.vertexColors", &Renderer::material, &Material::vertexColors)
        .Field("material.unlit", &Renderer::material, &Material::unlit)
        .Field("material.transparent", &Renderer::material, &Material::transparent)
        .Field("material.backdrop", &Renderer::material, &Material::backdrop)
        .Field("material.specular", &Renderer::material, &Material::specular)
        .Range(0, 1)
        .Field("material.smoothness", &Renderer::material, &Material::smoothness)
        .Range(0, 1)
        .AssetProperty(
            "material.texture", "texture",
            [](const R& c) { return std::shared_ptr<const void>(c.material.texture); },
            [](R& c, const std::shared_ptr<const void>& asset) {
                // The kind "texture" stands for a Sprite, and the cast depends on that. A null
                // asset clears the texture.
                c.material.texture =
                    std::const_pointer_cast<Sprite>(std::static_pointer_cast<const Sprite>(asset));
            });
}

// Besides the mesh renderers, this covers lights, lens flares, cameras and particle systems.
// Fields without a Range here, such as a light's intensity, carry no bounds from this
// registration.
void RegisterRenderer(ComponentRegistry& r) {
    r.Register<MeshFilter>("MeshFilter").Asset("mesh", &MeshFilter::mesh, "mesh");
    RegisterMaterial(r.Register<MeshRenderer>("MeshRenderer"));
    // Built from a model it has its joints and bind matrices; a file names the joints (a
    // saved model instance does) and takes the bind poses from the mesh.
    auto skinned = r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    RegisterMaterial(skinned);
    // Registers a fixed set of slots, "joints.0" up to kMaxSkinJoints - 1, because the fields
    // belong to the type and are named before any model's joint count is known. The index i ties
    // each name to the same position in the joints array, so the order must match the mesh's bind
    // poses.
    for (size_t i = 0; i < static_cast<size_t>(kMaxSkinJoints); ++i) {
        skinned.ReferenceAt("joints." + std::to_string(i), &SkinnedMeshRenderer::joints, i,
                            "Transform");
    }
    // Takes just two of the Renderer fields instead of calling RegisterMaterial, so a figure has
    // no texture, transparency or draw distance to set by name.
    r.Register<HumanoidFigure>("HumanoidFigure")
        .Field("castShadows", &Renderer::castShadows)
        .Field("material.color", &Renderer::material, &Material::color)
        .Field("hipHeight", &HumanoidFigure::hipHeight, "m")
        .Field("shoulderHeight", &HumanoidFigure::shoulderHeight, "m")
        .Field("walkSpeed", &HumanoidFigure::walkSpeed, "m/s")
        .Field("skinColor", &HumanoidFigure::skinColor)
        .Field("clothesColor", &HumanoidFigure::clothesColor);
    // The enum names carry no numbers; their place in the list ties them to the enum's values. A
    // new value has to be inserted at the same place in both.
    r.Register<Light>("Light")
        .Enum("type", &Light::type, {"Directional", "Point", "Spot"})
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range, "m")
        .Range(0, 1e5)
        .Field("spotAngle", &Light::spotAngle, "degrees")
        .Range(0, 180)
        .Field("shadows", &Light::shadows);
    r.Register<LensFlare>("LensFlare")
        .Field("color", &LensFlare::color)
        .Field("brightness", &LensFlare::brightness)
        .Field("fadeSpeed", &LensFlare::fadeSpeed, "1/s")
        .Field("size", &LensFlare::size, "m");
    // The field of view stops at 1 and 179 degrees because a perspective scale uses the tangent of
    // half the angle, which is 0 at 0 degrees and unbounded at 180. The viewport rectangle is
    // split into four numbers, each reached through the rect member.
    r.Register<Camera>("Camera")
        .Field("depth", &Camera::depth)
        .Field("fieldOfView", &Camera::fieldOfView, "degrees")
        .Range(1, 179)
        .Field("nearClipPlane", &Camera::nearClipPlane, "m")
        .Field("farClipPlane", &Camera::farClipPlane, "m")
        .Field("cullingMask", &Camera::cullingMask)
        .Mask()
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize, "m")
        .Field("textureInterval", &Camera::textureInterval)
        .Range(1, 1000)
        .Enum("clearFlags", &Camera::clearFlags, {"SolidColor", "Depth", "Nothing"})
        .Field("rect.x", &Camera::rect, &ViewportRect::x)
        .Field("rect.y", &Camera::rect, &ViewportRect::y)
        .Field("rect.width", &Camera::rect, &ViewportRect::width)
        .Field("rect.height", &Camera::rect, &ViewportRect::height);
    using PS = ParticleSystem;
    // Start values are written as constants; curves and random ranges stay for code.
    auto constant = [](MinMaxCurve PS::MainModule::*m) {
        // Makes a getter and setter pair for one curve of the main module. The member pointer is
        // captured by value, since the lambdas outlive this call. Reading yields just the curve's
        // constant, and writing replaces the whole curve, so a random range set in code is lost
        // once a value is written through this field.
        return std::make_pair([m](const PS& p) { return (p.main.*m).constant; },
                              [m](PS& p, float v) { p.main.*m = MinMaxCurve(v); });
    };
    // Built ahead of the chain because Property takes the getter and the setter as separate
    // arguments.
    auto lifetime = constant(&PS::MainModule::startLifetime);
    auto speed = constant(&PS::MainModule::startSpeed);
    auto size = constant(&PS::MainModule::startSize);
    // The part of a name before the dot is the module, matching the member the field is reached
    // through: "main.duration" lies in PS::main.
    r.Register<PS>("ParticleSystem")
        .Field("main.duration", &PS::main, &PS::MainModule::duration, "s")
        .Range(0, 1e4)
        .Field("main.looping", &PS::main, &PS::MainModule::looping)
        .Property<float>("main.startLifetime", lifetime.first, lifetime.second, "s")
        .Range(0, 1e4)
        .Property<float>("main.startSpeed", speed.first, speed.second, "m/s")
        .Property<float>("main.startSize", size.first, size.second, "m")
        .Range(0, 1e4)
        .Field("main.startColor", &PS::main, &PS::MainModule::startColor)
        .Field("main.gravityModifier", &PS::main, &PS::MainModule::gravityModifier)
        .Field("main.maxParticles", &PS::main, &PS::MainModule::maxParticles)
        .Range(0, 100000)  // each particle is held in memory
        .Field("main.playOnAwake", &PS::main, &PS::MainModule::playOnAwake)
        .Enum("main.simulationSpace", &PS::main, &PS::MainModule::simulationSpace,
              {"Local", "World"})
        .Field("emission.enabled", &PS::emission, &PS::EmissionModule::enabled)
        .Field("emission.rateOverTime", &PS::emission, &PS::EmissionModule::rateOverTimeMultiplier,
               "1/s")
        .Range(0, 1e5)
        .Field("emission.rateOverDistance", &PS::emission,
               &PS::EmissionModule::rateOverDistanceMultiplier, "1/m")
        .Range(0, 1e5)
        .List("emission.bursts", &PS::emission, &PS::EmissionModule::bursts,
              [](ListEntryBuilder<PS::Burst>& b) {
                  // Describes one entry of the list; the same description serves however many
                  // bursts there are. The count is handled like the start values above: read as
                  // its constant, and written back as a constant curve.
                  b.Field("time", &PS::Burst::time, "s")
                      .Range(0, 1e4)
                      .Property<float>(
                          "count", [](const PS::Burst& x) { return x.count.constant; },
                          [](PS::Burst& x, float v) { x.count = MinMaxCurve(v); })
                      .Range(0, 1e5)
                      .Field("cycleCount", &PS::Burst::cycleCount)
                      .Range(0, 1e6)
                      .Field("repeatInterval", &PS::Burst::repeatInterval, "s")
                      .Range(0, 1e4)
                      .Field("probability", &PS::Burst::probability)
                      .Range(0, 1);
              })
        .Enum("shape.type", &PS::shape, &PS::ShapeModule::type, {"None", "Cone", "Sphere"})
        .Field("shape.angle", &PS::shape, &PS::ShapeModule::angle, "degrees")
        .Field("shape.radius", &PS::shape, &PS::ShapeModule::radius, "m")
        .Range(0, 1e4)
        .Field("overLifetime.enabled", &PS::overLifetime, &PS::LifetimeModule::enabled)
        .Field("overLifetime.endSizeMultiplier", &PS::overLifetime,
               &PS::LifetimeModule::endSizeMultiplier)
        .Field("overLifetime.endColorMultiplier", &PS::overLifetime,
               &PS::LifetimeModule::endColorMultiplier)
        .Field("randomSeed", &PS::randomSeed);
}

// The volume of a source may go up to 10, so a clip can be amplified as well as turned down. The
// two distances are bounded separately, and nothing here keeps the minimum below the maximum.
void RegisterAudio(ComponentRegistry& r) {
    r.Register<AudioSource>("AudioSource")
        .Asset("clip", &AudioSource::clip, "clip")
        .Field("volume", &AudioSource::volume)
        .Range(0, 10)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Range(0, 1)
        .Field("minDistance", &AudioSource::minDistance, "m")
        .Range(0, 1e6)
        .Field("maxDistance", &AudioSource::maxDistance, "m")
        .Range(0, 1e6)
        .Field("ambient", &AudioSource::ambient)
        .Field("engine", &AudioSource::engine);
    // Has no fields, but needs the entry so that the type is known by name.
    r.Register<AudioListener>("AudioListener");
    // Uses the same asset kind, "clip", as AudioSource, so both draw on the same sort of asset.
    r.Register<AmbienceZone>("AmbienceZone")
        .Asset("clip", &AmbienceZone::clip, "clip")
        .Field("volume", &AmbienceZone::volume)
        .Field("radius", &AmbienceZone::radius, "m")
        .Field("maxDistance", &AmbienceZone::maxDistance, "m");
}

// Pixel units apply to the offsets and sizes; the anchors and the pivot are registered without a
// unit.
void RegisterUi(ComponentRegistry& r) {
    r.Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("modal", &Canvas::modal);
    r.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition, "px")
        .Field("sizeDelta", &RectTransform::sizeDelta, "px")
        .Field("pivot", &RectTransform::pivot);
    // Color and raycastTarget are members of Graphic, so Image and Text bind the same two pointers
    // and must list them separately. The sprite uses the kind "texture", the same one as a
    // renderer's material.
    r.Register<Image>("Image")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Enum("type", &Image::type, {"Simple", "Filled"})
        .Enum("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"})
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount)
        .Asset("sprite", &Image::sprite, "texture");
    // The nine alignments run row by row, three columns to a row: "MiddleRight" is row 1, column
    // 2, so it has index 1 * 3 + 2 = 5. Reordering the names would silently change how existing
    // texts are aligned.
    r.Register<Text>("Text")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize, "px")
        .Range(1, 1000)  // glyphs are drawn at this size
        .Enum("alignment", &Text::alignment,
              {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
               "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"})
        .Enum("horizontalOverflow", &Text::horizontalOverflow, {"Wrap", "Overflow"});
    r.Register<Button>("Button").Field("interactable", &Button::interactable);
    // The order of the fields matters: if the maximum were still 1 when a file's value of 7 was
    // set, the value would be clamped to 1 even though the same file raises the maximum to 10.
    r.Register<Slider>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("interactable", &Slider::interactable)
        // After the range, so the value is clamped to the range read from the same file.
        .Property<float>(
            "value", [](const Slider& s) { return s.value(); },
            [](Slider& s, float v) { s.SetValueWithoutNotify(v); });
}

}  // namespace

// The one function here visible outside the file. The four helpers share nothing but the registry,
// and none reads what another has registered.
void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterPhysics(registry);
    RegisterRenderer(registry);
    RegisterAudio(registry);
    RegisterUi(registry);
    // The controller is built in code; a file sets the tunables.
    registry.Register<Animator>("Animator")
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion);
}

}  // namespace sawari
