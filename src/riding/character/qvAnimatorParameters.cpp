/*
 * Hashes the shared parameter names, so callers can reach the animator by number.
 */
#include "riding/character/qvAnimatorParameters.h"

#include "platform/animation/Animator.h"

namespace sawari {

// These are filled during static initialisation, in the order written, so another file's static
// initialisers must not count on them being ready.
const int qvAnimatorParameters::AnimationSpeed = Animator::StringToHash("AnimationSpeed");
const int qvAnimatorParameters::HorizontalInput = Animator::StringToHash("HorizontalInput");
const int qvAnimatorParameters::VerticalInput = Animator::StringToHash("VerticalInput");
const int qvAnimatorParameters::MoveSet_ID = Animator::StringToHash("MoveSet_ID");
const int qvAnimatorParameters::HorizontalVelocity = Animator::StringToHash("HorizontalVelocity");
const int qvAnimatorParameters::IgnoreFalling = Animator::StringToHash("IgnoreFalling");

}  // namespace sawari
