/*
 * Translates what befalls an entity, such as a jump, a hurt or a load in its hands, into states
 * and parameters of its model's animator. One-off moments enter a state, either through a
 * cross-fade or at once, while lasting conditions sit in bools that stay up until a matching call
 * lowers them. Each access first checks that an animator is bound; a call made before then is
 * dropped and not replayed later. Code that lives on the model finds its controller through the
 * lookup at the end.
 */
#include "game/entities/control/EntityAnimatorController.h"

#include "engine/core/Text.h"
#include "game/entities/Entity.h"

namespace kova {
namespace {

// Lengths of cross-fades, as shares of the state faded to.
constexpr float kSnappyFade = 0.05f;
// With 0.1, a fade into a state two seconds long takes 0.2 seconds.
constexpr float kShortFade = 0.1f;
constexpr float kLandingFade = 0.2f;

// The first three pieces between commas that are not empty. Clips push with it at every hit, so it reads the text in
// place rather than splitting it into new strings.
std::optional<Vec3> ParseVector(std::string_view text) {
    Vec3 vector;
    int count = 0;
    while (count < 3 && !text.empty()) {
        const std::size_t comma = std::min(text.find(','), text.size());
        const std::string_view piece = text.substr(0, comma);
        // The last piece has no comma after it, so `comma` equals the length, and the min keeps
        // the cut inside the text. That empties it and ends the loop.
        text.remove_prefix(std::min(comma + 1, text.size()));
        // "1,,2,3,9" gives (1, 2, 3): the empty piece uses up no component, and the 9 is never
        // read.
        if (piece.empty()) continue;

        const std::optional<float> number = ParseFloat(piece);
        if (!number) return std::nullopt;
        vector[count++] = *number;
    }
    // Infinity and NaN carry through an addition, so testing the sum tests all three parts at
    // once.
    if (count < 3 || !std::isfinite(vector.x + vector.y + vector.z)) return std::nullopt;
    return vector;
}

}  // namespace

KOVA_TYPE(EntityAnimatorController, Component) {
    KOVA_FIELDS(entity, animator);
    KOVA_METHODS(AddForce, ResetParameters, RaiseThrowOutAnimationEvent);
}

void EntityAnimatorController::ResetParameters() {
    // Grounded and vertical speed are not reset here; the character controller writes both afresh
    // at the end of its frame.
    for (const AnimatorId parameter : {AnimParam_Running, AnimParam_Falling, AnimParam_Hurting, AnimParam_Dashing,
                                       AnimParam_Pushing, AnimParam_Pulling, AnimParam_Carrying}) {
        SetBool(parameter, false);
    }
}

void EntityAnimatorController::UpdateSpeed(Vec3 velocity) {
    if (animator) animator->SetFloat(AnimParam_SpeedY, velocity.y);
}

void EntityAnimatorController::UpdateRun(bool isRunning) { SetBool(AnimParam_Running, isRunning); }

void EntityAnimatorController::UpdateFalling(bool isFalling) { SetBool(AnimParam_Falling, isFalling); }

void EntityAnimatorController::UpdateGrounded(bool isGrounded) { SetBool(AnimParam_IsGrounded, isGrounded); }

void EntityAnimatorController::Jump() { CrossFade(AnimState_Jumping, kSnappyFade); }

void EntityAnimatorController::WallLeap() { SetTrigger(AnimParam_WallLeap); }

void EntityAnimatorController::Landed(bool hasMovementInput) {
    // With the stick held the fade goes straight to running, so a landing on the move doesn't stop
    // for the landing pose.
    CrossFade(hasMovementInput ? AnimState_Run : AnimState_Landed, kLandingFade);
}

void EntityAnimatorController::StartHurt() {
    // The fade enters the state right away; the bool then stays up until EndHurt or
    // ResetParameters lowers it. StartDash pairs the two in the same way.
    CrossFade(AnimState_Hurt, kSnappyFade);
    SetBool(AnimParam_Hurting, true);
}

void EntityAnimatorController::EndHurt() { SetBool(AnimParam_Hurting, false); }

void EntityAnimatorController::StartDash() {
    CrossFade(AnimState_Dash, kSnappyFade);
    SetBool(AnimParam_Dashing, true);
}

void EntityAnimatorController::EndDash() { SetBool(AnimParam_Dashing, false); }

void EntityAnimatorController::StartHover() { CrossFade(AnimState_Jumping, kShortFade); }

void EntityAnimatorController::StartPush() {
    // Pushing and pulling exclude each other: each start lowers the other's bool, so a caller may
    // switch between them without ending the first.
    SetBool(AnimParam_Pushing, true);
    EndPull();
}

void EntityAnimatorController::EndPush() { SetBool(AnimParam_Pushing, false); }

void EntityAnimatorController::StartPull() {
    SetBool(AnimParam_Pulling, true);
    EndPush();
}

void EntityAnimatorController::EndPull() { SetBool(AnimParam_Pulling, false); }

void EntityAnimatorController::BeginPickUp() {
    // Play switches without a blend, unlike the cross-fades above. The carrying flag goes up as
    // the pick-up begins, not when it completes; a drop or a throw lowers it equally early.
    Play(AnimState_PickUp);
    SetCarrying(true);
}

void EntityAnimatorController::BeginDrop() {
    Play(AnimState_Drop);
    SetCarrying(false);
}

void EntityAnimatorController::BeginThrow() {
    Play(AnimState_Throw);
    SetCarrying(false);
}

void EntityAnimatorController::CancelCarrying() { SetCarrying(false); }

void EntityAnimatorController::SetCarrying(bool carrying) {
    SetBool(AnimParam_Carrying, carrying);
    // The layer's weight follows the bool, so both change only together here. Set the parameter
    // through this method when the carry pose has to appear or vanish with it.
    if (animator) animator->SetLayerWeight(CarryObjectLayer, carrying ? 1 : 0);
}

void EntityAnimatorController::BeingCarried() { CrossFade(AnimState_BeingCarried, kShortFade); }

void EntityAnimatorController::BeingDropped() { CrossFade(AnimState_BeingDropped, kShortFade); }

void EntityAnimatorController::BeingThrown() { CrossFade(AnimState_BeingThrown, kShortFade); }

void EntityAnimatorController::AddForce(const std::string& forceVectorString) {
    const std::optional<Vec3> force = ParseVector(forceVectorString);
    // Text that doesn't parse leaves the push under way untouched, because the cancelling comes
    // after this check.
    if (!force)
        return Log::Error("{}: \"{}\" is no force; it takes three numbers.", object().path(), forceVectorString);

    // Cancelling first makes each clip event replace the last push instead of adding to it. The
    // vector is then turned from the entity's frame into the world's, so a clip pushes forwards
    // whichever way the entity faces. An entity must be bound by now.
    entity->CancelForce();
    entity->AddForce(entity->rotation() * *force);
}

void EntityAnimatorController::SetBool(AnimatorId parameter, bool value) {
    if (animator) animator->SetBool(parameter, value);
}

void EntityAnimatorController::SetInt(AnimatorId parameter, int value) {
    if (animator) animator->SetInt(parameter, value);
}

void EntityAnimatorController::SetTrigger(AnimatorId parameter) {
    if (animator) animator->SetTrigger(parameter);
}

void EntityAnimatorController::ResetTrigger(AnimatorId parameter) {
    if (animator) animator->ResetTrigger(parameter);
}

void EntityAnimatorController::Play(AnimatorId state) {
    if (animator) animator->Play(state);
}

void EntityAnimatorController::PlayFromStart(AnimatorId state, int layer) {
    if (animator) animator->Play(state, layer, 0);
}

void EntityAnimatorController::CrossFade(AnimatorId state, float normalizedLength) {
    if (animator) animator->CrossFade(state, normalizedLength);
}

bool EntityAnimatorController::IsInState(AnimatorId state, int layer) const {
    // Without an animator the answer is false for any state, so callers can't tell that case from
    // being in another state.
    return animator && animator->CurrentState(layer).name == state;
}

bool EntityAnimatorController::IsInStateTagged(AnimatorId tag, int layer) const {
    return animator && animator->CurrentState(layer).tag == tag;
}

bool EntityAnimatorController::isAnimatorLive() const { return animator && animator->isLive(); }

Ref<EntityAnimatorController> AnimatorStateMachineUtility::Find(const Component& onModel) {
    // The component's own object wins over the parent, and the search stops one level up. A
    // controller further up the hierarchy isn't found, and an object without a parent yields null.
    if (const auto own = onModel.Get<EntityAnimatorController>()) return own;

    const Ref<SceneObject> parent = onModel.object().parent();
    return parent ? parent->Get<EntityAnimatorController>() : nullptr;
}

}  // namespace kova
