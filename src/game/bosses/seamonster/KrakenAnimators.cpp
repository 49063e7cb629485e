/*
 * Sets the animator parameters and triggers behind the monster's idling, slams, swipes and throws,
 * and turns force text into pushes on the entity. Tentacle swipes build on stored values:
 * InitializeSwipe() keeps the side and the count, which AddForce() and PreSwipeAttack() read
 * later. The event relay passes forces on to the controller and cancels them on the controller's
 * entity.
 */
#include "game/bosses/seamonster/KrakenAnimators.h"

#include <charconv>

#include "engine/physics/Collider.h"
#include "game/entities/Entity.h"
#include "game/entities/combat/HitBox.h"
#include "game/framework/relays/CollisionMessageRelay.h"

namespace kova {

namespace {

// "x,y,z", with empty pieces skipped; anything after the third number is ignored.
std::optional<Vec3> ParseForce(std::string_view text) {
    float values[3];
    int count = 0;
    while (!text.empty() && count < 3) {
        const std::size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        // The last piece has no comma behind it, and emptying the text then ends the loop.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        // An empty piece takes up no slot, so "1,,2,3" gives (1, 2, 3).
        if (piece.empty()) continue;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), values[count]);
        // The whole piece has to be a number: from_chars stops at the "m" of "2m" without an
        // error, and the end check turns that down. It also accepts no leading spaces, hence the
        // trimming above.
        if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
        ++count;
    }
    if (count < 3) return std::nullopt;
    return Vec3{values[0], values[1], values[2]};
}

}  // namespace

KOVA_TYPE(AnimatorController_BossKraken, EntityAnimatorController) {
    KOVA_FIELDS(rightSide_);
    KOVA_METHODS(Idle, Defeated, OnReturnToIdle);
}

void AnimatorController_BossKraken::Idle() {
    // Draws a new idle value on each call. EndSlam(), EndSwipe() and BeginThrowAttack() come
    // through here too, so the idle value can differ after each attack.
    if (animator) animator->SetFloat(AnimParam_IdleType, Random::Range(0.f, 1.f));
}

void AnimatorController_BossKraken::UpdateMovementSpeed(float speed) {
    if (animator) animator->SetFloat(AnimParam_MovementSpeed, speed);
}

void AnimatorController_BossKraken::SetAnimatorSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void AnimatorController_BossKraken::AddForce(const std::string& forceVectorString) {
    if (!entity) return;
    // The earlier push is cancelled before the text is read, so a malformed string still ends it.
    entity->CancelForce();
    std::optional<Vec3> force = ParseForce(forceVectorString);
    if (!force)
        return Log::Error("{}: \"{}\" is no force; it takes three numbers.", object().path(), forceVectorString);

    // Forces are written for the left side. On the right, "3,0,10" becomes (-3, 0, 10), and the
    // entity's rotation then turns it from local to world direction. The zero test keeps 0 from
    // becoming -0.
    if (force->x != 0 && rightSide_) force->x = -force->x;
    entity->AddForce(entity->rotation() * *force, ForceMode::Force);
}

KOVA_TYPE(AnimatorController_BossKraken_Body, AnimatorController_BossKraken) {
    KOVA_METHODS(Rises, LaunchBreathAttack, ReturnIdle, CrossFadeToIdle, StartSlam, StartSwipe, StartThrow,
                 OnBreathAttackLaunchedEvent, OnKilled);
}

void AnimatorController_BossKraken_Body::StartSwipe(int swipeCount) {
    SetTrigger(AnimParam_StartSwipe);
    SetInt(AnimParam_SwipeCount, swipeCount);
}

KOVA_TYPE(AnimatorController_BossKraken_Tentacle, AnimatorController_BossKraken) {
    KOVA_FIELDS(swipeCount);
    KOVA_METHODS(OnSlamHitGround, OnDefeated, OnThrowing);
}

SceneObject& AnimatorController_BossKraken_Tentacle::animatorTransform() const {
    // Falls back to the controller's own object, so callers get a valid reference without an
    // animator.
    return animator ? animator->object() : object();
}

void AnimatorController_BossKraken_Tentacle::InitializeSwipe(bool right, int count) {
    // Has to run before the swipe starts; the swipe state does so in its begin().
    rightSide_ = right;
    swipeCount = count;
}

void AnimatorController_BossKraken_Tentacle::EndSlam() {
    SetTrigger(AnimParam_SlamFinish);
    Idle();
}

void AnimatorController_BossKraken_Tentacle::PreSwipeAttack() {
    SetTrigger(AnimParam_StandbySwipe);
    SetInt(AnimParam_SwipeCount, swipeCount);
}

void AnimatorController_BossKraken_Tentacle::ExecuteSwipeAttack(bool useBigSwipe) {
    SetTrigger(useBigSwipe ? AnimParam_StartBigSwiping : AnimParam_StartSwiping);
}

void AnimatorController_BossKraken_Tentacle::EndSwipe() {
    SetTrigger(AnimParam_SwipeFinish);
    Idle();
}

void AnimatorController_BossKraken_Tentacle::BeginThrowAttack() {
    SetTrigger(AnimParam_StartThrowing);
    Idle();
}

KOVA_TYPE(AnimationEventRelay_BossKraken, PlayerAnimationEventRelay) {
    KOVA_METHODS(AddForce, CancelForce, OnSlamHitGround, OnDefeated, OnKilled, OnThrowing, OnReturnToIdle,
                 OnBreathAttackLaunched);
}

void AnimationEventRelay_BossKraken::AddForce(const std::string& forceVectorString) {
    Relay(&AnimatorController_BossKraken::AddForce, forceVectorString);
}

void AnimationEventRelay_BossKraken::CancelForce() {
    const auto controller = playerAnimatorController();
    // Reaches past the controller to its entity, and does nothing if either is missing.
    if (controller && controller->entity) controller->entity->CancelForce();
}

KOVA_TYPE(CodeKrakenModel_Body, EntityModel) { KOVA_FIELDS(damageRelayers, modelCollider, sinkingEffect); }

KOVA_TYPE(CodeKrakenModel_Tentacles, EntityModel) {
    KOVA_FIELDS(hitboxBinder, damageRelayers, modelCollider, grenadePositioner, slamShadowIndicator, slamPointDetector,
                swipeEffects, waterWaveEffect);
}

}  // namespace kova
