#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace sawari {

class ComponentRegistry;

class Animator;
class ThirdPersonCamera;

// Turns the character's head (and some of its body) toward where the camera looks. The body
// weights say how much of the turn the spine takes in each way of moving; riders set them to 0.
class HeadTrack : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables.
    float strafeBodyWeight = 0.8f;  // 0..1 of the body in the turn while strafing
    float aimingBodyWeight = 0.8f;  // while aiming
    float freeBodyWeight = 0.4f;    // while moving freely
    float headWeight = 1;           // 0..1 of the head
    float maxAngle = 80;            // degrees off the body beyond which the head lets go
    float smooth = 8;               // 1/s blend of the weight
    float lookDistance = 10;        // m ahead of the camera the head looks at
    // Degrees of yaw off the body the look may take, left (negative) and right; what riders
    // clamp an upper-body turn to.
    float minHorizontalAngle = -80;
    float maxHorizontalAngle = 80;

    // Hooks.
    void Start() override;
    void OnAnimatorIK(int layerIndex) override;

    // Operations.
    bool aiming = false;
    bool strafing = false;
    // The body weight in use now.
    float bodyWeight() const;
    // Where the head looks and how strongly, as last set.
    Vector3 lookPoint() const { return lookPoint_; }
    Vector3 currentLookPosition() const { return lookPoint_; }
    float weight() const { return weight_; }
    // The head bone turned toward the look point (when the figure has one), degrees of yaw.
    float headYaw() const { return headYaw_; }

    Ref<ThirdPersonCamera> camera;  // found at start when unset
    Ref<Transform> head;            // the "Head" bone, optional

private:
    Ref<Animator> animator_;
    Vector3 lookPoint_{0};
    float weight_ = 0;
    float headYaw_ = 0;
};

}  // namespace sawari
