#pragma once
#include "platform/math/AnimationCurve.h"
#include "riding/rider/qvMotorcycleRider.h"

namespace sawari {

class ComponentRegistry;

class Animator;

// The plain rider: the per-frame and per-step hooks that run the state machine, the mounting
// and dismounting animations with the root matched to the seat and back, the stick passed to
// the machine, and hands on the grips and feet on the pegs while riding.
class qvMotorcycleRiderBasic : public qvMotorcycleRider {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    static constexpr const char* GETON_L_NEAR = "GetOnMotorcycle_L_Near";
    static constexpr const char* GETON_R_NEAR = "GetOnMotorcycle_R_Near";
    static constexpr const char* GETON_L_FAR = "GetOnMotorcycle_L_Far";
    static constexpr const char* GETON_R_FAR = "GetOnMotorcycle_R_Far";
    static constexpr const char* GETOFF_L = "GetOffMotorcycle_L";
    static constexpr const char* GETOFF_R = "GetOffMotorcycle_R";
    static constexpr const char* GETON_DUMMY = "GetOnMotorcycle_Dummy";
    static constexpr const char* GETOFF_DUMMY = "GetOffMotorcycle_Dummy";

    // Tunables.
    // m of extra hop during a far mount, scaled by enterDistanceProportion.
    AnimationCurve farGetInYCurve{
        {0, 0}, {0.1f, 0.01f, 0.25f, 0.25f}, {0.4f, 0.2f}, {0.8f, 0}, {1, 0}};
    bool useTachometer = true;
    Ref<qvMotorcycleInput> vcBikeInput;

    // Hooks.
    void FixedUpdate() override;
    void Update() override;
    void OnAnimatorIK(int layerIndex) override;

    bool InActionAnimation() const override;
    void MoveInput() override;
    void EnterEntry(EntryPoint& entry) override;
    void ExitEntry(bool byRagdoll) override;
    void EvaluateToTargetPosition(float t) override;
    void EvaluateToTargetRotation(float t) override;
    void EnterActionState() override;
    void ExitActionState(bool byRagdoll) override;

    // The animator states the entry point in use calls for.
    const AnimationHash& GetOnAnimation() const;
    const AnimationHash& GetOffAnimation() const;

protected:
    Routine StartRoutine() override;
    // The animator to pose while riding, none when the IK pass has nothing to do.
    Animator* RidingIKAnimator() const;
    // The feet on the pegs, or back to the animation; a missing peg is left alone.
    void PoseFeet(Animator& animator, bool onPegs) const;

private:
    // Contacts between the character's capsule and the machine, off while getting on.
    void IgnoreVehicleCollisions(bool ignore);
};

}  // namespace sawari
