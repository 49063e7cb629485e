/*
 * Flies a hook from its origin to a fixed destination and draws a two-point line behind it. A
 * throw sets the destination and Tick moves the hook towards it. Every ending goes through
 * CancelHook: arrival without a catch, an obstacle across the line, or a touch that isn't ignored,
 * whether or not it caught something.
 */
#include "game/gadgets/gadgets/HookStringController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/entities/Effects.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/framework/time/GameTime.h"
#include "game/gadgets/gadgets/IHookable.h"

namespace kova {

KOVA_TYPE(HookStringController, Component) {
    KOVA_FIELDS(origin, hook, hookCollisionRelay, line, lineVanishEffectTemplate, hookVanishEffectTemplate, hookSpeed,
                hookDistance, hookReachedDestinationDistance, ignorableLayer, stringObstacleLayers);
}

void HookStringController::OnFirstFrame() {
    hookCollisionRelay->TriggerEnterEvent.Subscribe(this, &HookStringController::OnHookTouched);
    // Follows the flag and not a plain false, so that a throw made before the first frame stays
    // visible.
    hook->SetActive(isHookThrownOut_);
    line->SetEnabled(isHookThrownOut_);
}

void HookStringController::OnTornDown() {
    // Once thrown, the hook has no parent, so it would outlive this object if it were not
    // destroyed here.
    if (hook) hook->Destroy();
}

bool HookStringController::HasHookedTarget() const {
    return hookedTargetTransform_ && hookedTargetTransform_->isActiveInScene();
}

void HookStringController::ThrowHook(Vec3 direction) {
    ThrowHookAt(origin->position() + Normalized(direction) * hookDistance);
}

void HookStringController::ThrowHookAt(Vec3 destination) {
    // A throw during a flight is ignored and the first destination stands.
    if (std::exchange(isHookThrownOut_, true)) return;
    hookDestination_ = destination;
    hook->SetParent(nullptr);
    hook->SetPose(origin->position(), LookRotation(destination - origin->position()));
    hook->SetActive(true);
    line->SetEnabled(true);
    // Gives the line its two ends at once, because CancelHook reads them and may be called before
    // the next Tick.
    DrawString();
}

void HookStringController::Tick() {
    if (isHookThrownOut_) UpdateHook();
}

void HookStringController::UpdateHook() {
    if (Distance(hook->position(), hookDestination_) < hookReachedDestinationDistance) {
        hook->SetPosition(hookDestination_);
        // Not every frame has a physics step, and it takes one to report what the last stretch has touched.
        if (!HasHookedTarget() && !hasMovedSinceStep_) CancelHook();
    } else {
        // PhysicsTick clears this flag. Until it does, a hook that has arrived waits at its
        // destination.
        hasMovedSinceStep_ = true;
        hook->SetPosition(MoveTowards(hook->position(), hookDestination_, hookSpeed * GameTime::deltaTime()));
    }
    DrawString();
    // The string is as solid as the hook: a hero who runs round a corner while it flies pulls it against the wall.
    if (Physics::CastLine(origin->position(), hook->position(), stringObstacleLayers, Triggers::Ignore)) CancelHook();
}

void HookStringController::DrawString() { line->points = {origin->position(), hook->position()}; }

void HookStringController::OnHookTouched(CollisionMessageRelay& /*relay*/, Collider& other) {
    if (HasHookedTarget() || owner == &other.object() || ignorableLayer.Contains(other.object().layer())) return;

    if (const Ref<IHookable> hookable = other.Get<IHookable>(); hookable && hookable->isHookable()) {
        hookedTarget_ = hookable;
        hookedTargetTransform_ = other.object();
        (*TargetHookedEvent)();
    }
    // A catch ends the flight too, so listeners must read the target while the event is being
    // raised.
    CancelHook();
}

void HookStringController::CancelHook() {
    hookedTarget_ = nullptr;
    hookedTargetTransform_ = nullptr;
    // A listener may already have cancelled during the event. The second call then only clears the
    // target, and the effects appear once.
    if (!std::exchange(isHookThrownOut_, false)) return;

    const Vec3 span = line->points.back() - line->points.front();
    if (const auto ghost = SpawnEffect(lineVanishEffectTemplate, line->points.front(), LookRotation(span))) {
        // The template is one unit long, so a hook 4 units away gives a scale of 1, 1, 4.
        ghost->SetLocalScale({1, 1, Length(span)});
    }
    line->SetEnabled(false);

    if (!hook) return;
    SpawnEffect(hookVanishEffectTemplate, hook->position());
    hook->SetActive(false);
}

}  // namespace kova
