/*
 * Runs the leader's fight as a set of states that steer him through `context` and hand over to one
 * another through `machine`. Standby counts down to the choice of attack, which picks hammer,
 * rush, crossbow or sidestep from his target's distance and his own condition. A full combo, slam
 * or volley asks `context` for tiredness, and tiredness leads back to standby. What must outlast a
 * state, such as the count of sidesteps and the rush flag, is kept on the leader. A state can be
 * left at any moment by a stun or his fall, so `end` undoes what `begin` and `update` switched on.
 */
#include "game/bosses/leader/EnemyCodeMercenary_LeaderStates.h"

#include "engine/core/Random.h"
#include "game/bosses/leader/AnimatorController_CodeMercenary_Leader.h"
#include "game/bosses/leader/CodeMercenaryLeaderWeapons.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/helpers/RandomHelper.h"

namespace kova {
namespace {

/// A clip that has not ended by then never will: its animator has stopped, as it does off screen.
constexpr float kClipPatience = 2.5f;
// The longest a combo may hold him while the animator still reports an attack. Past it the blows
// counted so far decide what comes next.
constexpr float kComboPatience = 8;
/// The hero stands frozen while he runs to his power point, so something in his way must not hold them both for good.
constexpr float kPowerPointPatience = 6;

// Does nothing without a target, so callers need not test for one first.
void FaceTargetOf(EnemyCodeMercenary_Leader& leader) {
    if (leader.currentTarget) leader.TurnTowards(leader.currentTarget->position());
}

// Either model may be missing; the other is still switched.
void ShowWeapon(const Ref<SceneObject>& shown, const Ref<SceneObject>& hidden) {
    if (shown) shown->SetActive(true);
    if (hidden) hidden->SetActive(false);
}

}  // namespace

// Standby

void EnemyCodeMercenaryState_Leader_Standby::begin() {
    // He may come here straight from a run, and standby itself never moves him, so the leftover
    // speed has to go.
    context->StopVelocity();
    if (context->animationController) context->animationController->ToggleAlertState(true);
    attackCountdown = context->attackIntervalRange.GetRandomValue();
}

void EnemyCodeMercenaryState_Leader_Standby::update(float deltaTime) {
    // Tested ahead of the countdown, so a power-up that is due does not wait for the drawn
    // interval to run out.
    if (context->ShouldPowerUp()) {
        machine->changeState<EnemyCodeMercenaryState_Leader_PowerUp>();
        return;
    }
    FaceTargetOf(*context);
    attackCountdown -= deltaTime;
    if (attackCountdown <= 0) machine->changeState<EnemyCodeMercenaryState_Leader_AttackDecision>();
}

// The choice of attack

void EnemyCodeMercenaryState_Leader_AttackDecision::begin() {
    // The order of the tests matters. The target comes first because the later branches read its
    // position, and the cloak comes before the distances, so an unseen leader neither strikes nor
    // sidesteps from here. With the default ranges, a hero 2 away meets the hammer or a sidestep,
    // one 20 away a rush or a volley, and one 60 away sends him back to standby.
    const Ref<Entity> target = context->currentTarget;
    if (!target) {
        machine->changeState<EnemyCodeMercenaryState_Leader_Standby>();
    } else if (context->ShouldPowerUp()) {
        machine->changeState<EnemyCodeMercenaryState_Leader_PowerUp>();
    } else if (context->invisible()) {
        machine->changeState<EnemyCodeMercenaryState_Leader_RushAttack>();
    } else if (context->IsNearerThan(context->attackRange, target->position())) {
        if (PassesAvoidTest()) {
            machine->changeState<EnemyCodeMercenaryState_Leader_Evade>();
        } else {
            machine->changeState<EnemyCodeMercenaryState_Leader_Attack>();
        }
    } else if (!context->IsNearerThan(context->targetDetectionRange, target->position())) {
        machine->changeState<EnemyCodeMercenaryState_Leader_Standby>();
    } else {
        // The position in this array is the answer of the draw: 0 is the rush and 1 the volley, so
        // the order must match the test below.
        const float weights[] = {rushAttackProbability, rangedAttackProbability};
        if (RandomHelper::ChooseProbability(weights) == 1) {
            machine->changeState<EnemyCodeMercenaryState_Leader_Shoot>();
        } else {
            machine->changeState<EnemyCodeMercenaryState_Leader_RushAttack>();
        }
    }
}

// After three sidesteps in a row the next close choice strikes without a draw.
bool EnemyCodeMercenaryState_Leader_AttackDecision::PassesAvoidTest() {
    // The count lives on the leader because this state is left after each choice. A draw that
    // fails below leaves the count as it stands.
    if (context->evadeAmount >= context->maxEvadeAmount) {
        context->evadeAmount = 0;
        return false;
    }
    // The draw gives 0 to 99. At 20 percent, 0 to 19 pass and 20 or more means the hammer.
    if (Random::Range(0, 100) >= avoidPlayerProbability) return false;

    context->evadeAmount += 1;
    return true;
}

// The hammer

void EnemyCodeMercenaryState_Leader_Attack::begin() {
    animationController_ = context->leaderAnimator();
    hasStruck_ = false;
    // Clears any subscription left from before, so that entering again cannot have a handler
    // called twice for one event.
    StopListening();
    context->HurtEvent.Subscribe(this, &EnemyCodeMercenaryState_Leader_Attack::OnHurt);
    if (animationController_) {
        animationController_->AttackStateEnterEvent.Subscribe(
            this, &EnemyCodeMercenaryState_Leader_Attack::OnAttackStateEnter);
    }
    context->movementSpeed = 0;
    // While he is cloaked the camera is left as it is.
    if (!context->invisible()) context->ChangeCameraDistance(false);
    ShowWeapon(context->meleeWeapon, context->rangeWeapon);
    context->weapon->StartAttack();
}

// Called by the animator as a blow begins. Asking for the next hit here is what keeps the combo
// going: without a target no further blow is asked for and it runs out. The flag is set before
// that test, so `update` knows a blow did begin.
void EnemyCodeMercenaryState_Leader_Attack::OnAttackStateEnter() {
    hasStruck_ = true;
    if (!context->currentTarget) return;

    FaceTargetOf(*context);
    context->weapon->ContinueNextHit();
}

// Only the blow to come is called off. The state stays until `update` finds the attack no longer
// playing, and then the low hit count sends him to standby.
void EnemyCodeMercenaryState_Leader_Attack::OnHurt() { context->weapon->CancelNextHit(); }

// A combo cut short by a hit, or one that never starts because his animator has stopped, sends him back to stand by
// and choose again, rather than leave him standing there.
void EnemyCodeMercenaryState_Leader_Attack::update(float) {
    // Nothing is decided in the air; the combo is judged once he is down again.
    if (context->isAirborne()) return;
    const bool isPlaying = animationController_ && animationController_->IsAttacking();
    if (isPlaying && machine->elapsedTimeInState() < kComboPatience) return;

    const int hits = animationController_ ? animationController_->currentHitCount : 0;
    if (hits < AnimatorController_CodeMercenary_Leader::TiredHitCountThreshold) {
        // Before the first blow the animator may simply not have reached the attack yet, so he is
        // given 2.5 seconds to start. Once a blow has begun, an animator that is no longer
        // attacking means the combo is over.
        const bool isCutShort = hasStruck_ || machine->elapsedTimeInState() > kClipPatience;
        if (!context->currentTarget || isCutShort) machine->changeState<EnemyCodeMercenaryState_Leader_Standby>();
    } else if (context->onRushAttack && context->IsBossLevelUpgraded()) {
        // The hit asked for by the last blow would otherwise still be pending when the slam is
        // wound up.
        context->weapon->CancelNextHit();
        machine->changeState<EnemyCodeMercenaryState_Leader_ChargeAttack>();
    } else {
        context->ToggleRushAttackMode(false);
        // A count that reached the threshold came from the animator, so the pointer is set here.
        // Back at zero, the count cannot ask for tiredness again at the next update.
        animationController_->currentHitCount = 0;
        context->TriggerTiredness(true);
    }
}

// Runs however the combo is left. A count or rush flag that survived would let the next combo tire
// him too early or turn into a slam without a rush.
void EnemyCodeMercenaryState_Leader_Attack::end() {
    StopListening();
    context->weapon->CancelNextHit();
    if (animationController_) animationController_->currentHitCount = 0;
    context->ToggleRushAttackMode(false);
}

void EnemyCodeMercenaryState_Leader_Attack::StopListening() {
    context->HurtEvent.Unsubscribe(this, &EnemyCodeMercenaryState_Leader_Attack::OnHurt);
    if (animationController_) {
        animationController_->AttackStateEnterEvent.Unsubscribe(
            this, &EnemyCodeMercenaryState_Leader_Attack::OnAttackStateEnter);
    }
}

// The charged slam

void EnemyCodeMercenaryState_Leader_ChargeAttack::begin() {
    context->movementSpeed = 0;
    context->canEvade = false;
    // With the default standby of 2 seconds he turns with the hero for the first second and then
    // holds his heading for the second one, so the slam falls where he last aimed.
    aimDuration = context->chargeAttackStandbyDuration * 0.5f;
    context->ChangeCameraDistance(true);
    context->weapon->ChargeAttackStandby();
    elapsedStandbyTime = 0;
    isChargeAttackUnleashed = false;
}

void EnemyCodeMercenaryState_Leader_ChargeAttack::update(float deltaTime) {
    if (isChargeAttackUnleashed) {
        const auto animator = context->leaderAnimator();
        // The clip's end closes the slam. If the animator never reports it, time does: with the
        // defaults, 2 seconds of standby and 2.5 of patience, so 4.5 after entry.
        const bool isOver = !animator || !animator->IsPlayingChargeAttack() ||
                            machine->elapsedTimeInState() > context->chargeAttackStandbyDuration + kClipPatience;
        if (isOver) context->TriggerTiredness(true);
        return;
    }
    // Losing the target calls off only the wind-up. Once unleashed, the slam plays out without
    // one, because the branch above returns first.
    if (!context->currentTarget) {
        machine->changeState<EnemyCodeMercenaryState_Leader_Standby>();
        return;
    }
    elapsedStandbyTime += deltaTime;
    if (elapsedStandbyTime < aimDuration) FaceTargetOf(*context);
    if (elapsedStandbyTime >= context->chargeAttackStandbyDuration) {
        isChargeAttackUnleashed = true;
        context->weapon->UnleashChargeAttack();
    }
}

// Also covers a slam broken off during the wind-up: the camera, the weapon and his ability to
// sidestep all return to normal.
void EnemyCodeMercenaryState_Leader_ChargeAttack::end() {
    context->ChangeCameraDistance(false);
    context->weapon->Cancel();
    context->canEvade = true;
}

// The crossbow

void EnemyCodeMercenaryState_Leader_Shoot::begin() {
    StopListening();
    context->HurtEvent.Subscribe(this, &EnemyCodeMercenaryState_Leader_Shoot::OnHurt);
    context->StopVelocity();
    // Set before any bolt of this visit, so the first one is not held back by the time of a shot
    // from an earlier visit.
    shootStandbyTime = lastFiringTime = -1;
    elapsedFiringDuration = 0;
    ShowWeapon(context->rangeWeapon, context->meleeWeapon);
    // Without a power point the middle keeps its previous value.
    if (context->powerUpPosition) centerPoint = context->powerUpPosition->position();
    if (!context->invisible()) context->ChangeCameraDistance(true);

    // The aim is timed from here: no bolt leaves until `startShootDelay` has passed.
    shootStandbyTime = Time::now();
    context->StartShoot();
    if (const auto animator = context->leaderAnimator()) animator->ToggleAimLine(true);
}

void EnemyCodeMercenaryState_Leader_Shoot::update(float deltaTime) {
    // In the air the crossbow is lowered but the state stays; `Shoot` raises it again once he has
    // landed.
    if (context->isAirborne()) return context->EndShoot();
    if (!context->currentTarget) {
        machine->changeState<EnemyCodeMercenaryState_Leader_Standby>();
        return;
    }
    // A stunned hero is worth a rush at once, even in the middle of a volley. A cloaked leader
    // shoots on, since his rush would only take him to a hiding point.
    if (context->currentTarget->isImmobilize() && !context->invisible()) {
        machine->changeState<EnemyCodeMercenaryState_Leader_RushAttack>();
        return;
    }
    Shoot(deltaTime);
}

void EnemyCodeMercenaryState_Leader_Shoot::Shoot(float deltaTime) {
    // The run back replaces aiming and firing altogether until it clears the flag.
    if (shouldReturnToCenter) return ReturnToCenter();

    // A fall or the run back to the middle lowers the crossbow without leaving this state, so it
    // is raised again here. The aim delay still counts from entry, so after such a run he fires
    // without a fresh wait.
    if (!context->IsShooting()) context->StartShoot();
    FaceTargetOf(*context);
    if (Time::now() - shootStandbyTime <= context->startShootDelay) return;

    if (const auto animator = context->leaderAnimator()) animator->ToggleAimLine(false);
    // Looked at only once the aim is over: a hero who has come within reach is handed back to the
    // choice of attack instead of being shot at.
    if (context->IsNearerThan(context->attackRange, context->currentTarget->position())) {
        machine->changeState<EnemyCodeMercenaryState_Leader_AttackDecision>();
        return;
    }

    context->movementSpeed = 0;
    if (Time::now() - lastFiringTime > context->projectileWeapon->firingInterval) Fire();
    if (!context->invisible()) CheckCenter(deltaTime);
    // Counts only updates past the aim delay, so the aim does not shorten the volley. With the
    // default of 2 seconds, the bolts come at the crossbow's interval for that long.
    elapsedFiringDuration += Time::delta();
    if (elapsedFiringDuration <= context->firingDuration) return;

    EndVolley();
    // The hero may have been stunned during this very update, so he is asked again: a stunned one
    // is rushed, and otherwise the volley tires the leader.
    if (context->currentTarget->isImmobilize()) {
        machine->changeState<EnemyCodeMercenaryState_Leader_RushAttack>();
    } else {
        context->TriggerTiredness(true);
    }
}

// The bolts keep the crossbow's heading and take only the pitch towards the target.
void EnemyCodeMercenaryState_Leader_Shoot::Fire() {
    CrossbowWeapon& crossbow = *context->projectileWeapon;
    const SceneObject& muzzle = *crossbow.firingPoint;
    Vec3 aim = context->currentTarget->position() - muzzle.position();
    // A level direction at right angles to the muzzle's heading. Taking the aim's share along it
    // away leaves the aim in the muzzle's own upright plane. With the muzzle facing (0, 0, 1) and
    // an offset of (3, -1, 10), the side is (1, 0, 0), the share is 3 and the aim becomes (0, -1,
    // 10).
    const Vec3 side = Normalized(Cross(kUp, Flat(muzzle.forward())));
    aim -= side * Dot(aim, side);
    crossbow.Fire(aim);
    lastFiringTime = Time::now();
}

void EnemyCodeMercenaryState_Leader_Shoot::CheckCenter(float deltaTime) {
    elapsedCenterCheckDuration += deltaTime;
    // The distance is looked at only every `returnToCenterDuration`, so a brief push does not
    // break a volley off at once.
    if (elapsedCenterCheckDuration <= returnToCenterDuration) return;

    elapsedCenterCheckDuration = 0;
    if (context->IsNearerThan(centerRange, centerPoint)) return;

    const Vec2 disc = Random::InCircle();
    // A random spot around the middle rather than the middle itself, so he does not return to the
    // very same place each time.
    centerArea = centerPoint + Vec3{disc.x, 0, disc.y};
    // Ending the volley here also puts its time back to zero, so he shoots a full one after the
    // run.
    EndVolley();
    shouldReturnToCenter = true;
}

// The crossbow comes down before he runs; an animator that has stopped never lowers it, so then he runs at once.
void EnemyCodeMercenaryState_Leader_Shoot::ReturnToCenter() {
    const auto animator = context->leaderAnimator();
    if (context->IsShooting() && animator && animator->isRunning()) {
        EndVolley();
        context->movementSpeed = 0;
        return;
    }
    context->UpdateVelocityTowards(centerArea, context->runAccel, context->runSpeed);
    // He counts as arrived within the same range that sent him off, measured from the chosen spot
    // instead of the middle.
    if (!context->IsNearerThan(centerRange, centerArea)) return;

    shouldReturnToCenter = false;
    context->movementSpeed = 0;
}

// Ends the shooting but not the state. The shot count and angle are put back so that the next fan
// opens from its start.
void EnemyCodeMercenaryState_Leader_Shoot::EndVolley() {
    elapsedFiringDuration = 0;
    context->projectileWeapon->ResetShotCountAndAngle();
    context->EndShoot();
}

// A hit breaks the volley off; the aim is taken up again at the next update.
void EnemyCodeMercenaryState_Leader_Shoot::OnHurt() {
    // A second hit during the first hurt replaces the wait, so only one routine will ask for the
    // change of state.
    waitForHurtEndRoutine_.Stop();
    waitForHurtEndRoutine_ = context->Start(WaitForHurtEnd());
    context->EndShoot();
    if (const auto animator = context->leaderAnimator()) animator->ToggleAimLine(false);
}

Routine EnemyCodeMercenaryState_Leader_Shoot::WaitForHurtEnd() {
    co_await While([this] { return context->isHurt(); });
    // The handle is let go before the change of state, because `end` stops whatever it holds and
    // that would be this routine while it is still running.
    waitForHurtEndRoutine_ = {};
    machine->changeState<EnemyCodeMercenaryState_Leader_AttackDecision>();
}

void EnemyCodeMercenaryState_Leader_Shoot::end() {
    StopListening();
    context->EndShoot();
    // Emptied before it is stopped, so the field no longer refers to a wait that is over. Without
    // the stop, a wait left behind would pull him out of a later state.
    std::exchange(waitForHurtEndRoutine_, {}).Stop();
    if (const auto animator = context->leaderAnimator()) animator->ToggleAimLine(false);
    context->projectileWeapon->ResetShotCountAndAngle();
}

void EnemyCodeMercenaryState_Leader_Shoot::StopListening() {
    context->HurtEvent.Unsubscribe(this, &EnemyCodeMercenaryState_Leader_Shoot::OnHurt);
}

// The rush

void EnemyCodeMercenaryState_Leader_RushAttack::begin() {
    // Kept for the whole rush, even if his current target changes on the way.
    target = context->currentTarget;
    if (context->IsBossLevelUpgraded()) {
        if (context->invisible()) return Hide();
        // The draw gives -1, 0, 1 or 2, and two of the four are above zero, so half the rushes
        // become the slam.
        if (Random::Range(-1, 3) > 0) {
            machine->changeState<EnemyCodeMercenaryState_Leader_ChargeAttack>();
            return;
        }
    }
    Pursue();
}

void EnemyCodeMercenaryState_Leader_RushAttack::update(float) {
    if (context->invisible()) return Hide();
    if (!target) {
        context->ToggleRushAttackMode(false);
        machine->changeState<EnemyCodeMercenaryState_Leader_Standby>();
        return;
    }
    if (!target->isImmobilize()) {
        context->ToggleRushAttackMode(false);
        machine->changeState<EnemyCodeMercenaryState_Leader_Shoot>();
    }
    Pursue();
}

void EnemyCodeMercenaryState_Leader_RushAttack::Pursue() {
    if (!target) return;

    // Up to `seekPositionRandomOffset` off on each level axis, drawn anew at each call, so his
    // path wavers a little. The strike below is judged by the hero's true position.
    const Vec3 aim =
        target->position() + Vec3{Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)} * seekPositionRandomOffset;
    if (context->IsNearerThan(context->attackRange, target->position())) {
        // Set before the change of state, as the hammer state reads this flag to decide whether a
        // full combo leads into the slam.
        context->ToggleRushAttackMode(true);
        machine->changeState<EnemyCodeMercenaryState_Leader_Attack>();
        return;
    }
    context->UpdateVelocityTowards(aim, context->runAccel, context->runSpeed);
}

// The hiding points are visited in turn, from one chosen at random.
void EnemyCodeMercenaryState_Leader_RushAttack::Hide() {
    // The point is chosen once per visit, since `end` clears the flag; otherwise he would head for
    // another one at each update.
    if (!isHiding) {
        const std::vector<Ref<SceneObject>>& points = context->hidingPoints;
        if (points.empty()) {
            // Without hiding points he runs to the world's origin.
            hidingPointSelected = kZero;
        } else {
            // The index outlives the visit, and -1 means none has been used yet. With three points
            // and a first draw of 1, the visits go 1, 2, 0, 1.
            lastHidingPoint =
                lastHidingPoint < 0 ? Random::Range(0, int(points.size())) : (lastHidingPoint + 1) % int(points.size());
            hidingPointSelected = points[lastHidingPoint]->position();
        }
        isHiding = true;
    }
    context->UpdateVelocityTowards(hidingPointSelected, context->runAccel, context->runSpeed);
    if (!context->IsNearerThan(1, hidingPointSelected)) return;

    context->ToggleRushAttackMode(false);
    machine->changeState<EnemyCodeMercenaryState_Leader_Shoot>();
}

// The sidestep

void EnemyCodeMercenaryState_Leader_Evade::begin() {
    StopListening();
    // Listening starts before the sidestep does, so its end cannot be missed.
    if (const auto animator = context->animationController)
        animator->EvadeFinishedEvent.Subscribe(this, &EnemyCodeMercenaryState_Leader_Evade::OnEvadeFinished);
    FaceTargetOf(*context);
    context->StartEvade(true);
}

void EnemyCodeMercenaryState_Leader_Evade::update(float) {
    FaceTargetOf(*context);
    // Stands in for the animator's event when that never comes.
    if (machine->elapsedTimeInState() > kClipPatience) OnEvadeFinished();
}

// The sidestep always ends here; only a sidestep still under way chooses again, so one cut short by a stun or his fall
// leaves him where that put him.
void EnemyCodeMercenaryState_Leader_Evade::OnEvadeFinished() {
    StopEvading();
    if (machine->IsIn<EnemyCodeMercenaryState_Leader_Evade>())
        machine->changeState<EnemyCodeMercenaryState_Leader_AttackDecision>();
}

// Left before its clip ended (stunned, fallen, reset), the sidestep is over too: an unseen leader's stopped animator
// would never end it, and he would never sidestep again.
void EnemyCodeMercenaryState_Leader_Evade::end() {
    StopListening();
    if (context->isEvading) context->CancelPerfectEvade();
}

void EnemyCodeMercenaryState_Leader_Evade::StopEvading() {
    StopListening();
    context->CancelPerfectEvade();
}

void EnemyCodeMercenaryState_Leader_Evade::StopListening() {
    if (const auto animator = context->animationController)
        animator->EvadeFinishedEvent.Unsubscribe(this, &EnemyCodeMercenaryState_Leader_Evade::OnEvadeFinished);
}

// Tiredness

void EnemyCodeMercenaryState_Leader_Tired::begin() {
    // Says that the tiredness still has to be called off, which is how `end` tells an early exit
    // from one where the time ran out.
    isTired = true;
    elapsedTiredDuration = 0;
    tiredDuration = context->maxTiredDuration;
    context->canEvade = false;
    context->SetRimColor(context->tiredColor);
}

void EnemyCodeMercenaryState_Leader_Tired::update(float) {
    if (isTired) {
        elapsedTiredDuration += Time::delta();
        if (elapsedTiredDuration > tiredDuration) OnTiredFinished();
    }
    // Repeated at each update, so that no speed set elsewhere can move him while he is spent.
    context->movementSpeed = 0;
}

void EnemyCodeMercenaryState_Leader_Tired::OnTiredFinished() {
    // Cleared before the change of state, so that `end` does not call the tiredness off a second
    // time.
    isTired = false;
    elapsedTiredDuration = 0;
    context->canEvade = true;
    context->TriggerTiredness(false);
    machine->changeState<EnemyCodeMercenaryState_Leader_Standby>();
}

void EnemyCodeMercenaryState_Leader_Tired::end() {
    // Reached with the flag still set only when something else took him out of this state before
    // the time was up.
    if (isTired) {
        context->TriggerTiredness(false);
        isTired = false;
        context->canEvade = true;
    }
    context->SetRimColor(context->initialRimColor);
}

// The power-up

void EnemyCodeMercenaryState_Leader_PowerUp::begin() {
    elapsedTime = elapsedDelayTime = 0;
    context->canEvade = false;
    // Holds until `end`, so no damage can stop the power-up on the run, during the wait or in the
    // show that follows.
    context->invulnerable = true;
    context->ChangeCameraTarget(true);
    // Remembered so that the hero who was frozen is the one released, whoever is being played by
    // then.
    selectedPlayer = PlayerCharactersManager::CurrentPlayer();
    SetPlayerControl(false);
}

void EnemyCodeMercenaryState_Leader_PowerUp::update(float deltaTime) {
    // The second half: the power-up has happened, and only the show's time runs until the rush.
    if (isActivated) {
        elapsedTime += deltaTime;
        if (elapsedTime <= context->powerUpDuration) return;

        context->ChangeCameraTarget(false);
        machine->changeState<EnemyCodeMercenaryState_Leader_RushAttack>();
        return;
    }
    const Ref<SceneObject> point = context->powerUpPosition;
    // The distance is squared, so 3 means he is there within about 1.7. Height does not count.
    const bool isFar = point && LengthSquared(context->PlanarOffsetTo(point->position())) >= 3;
    // When the patience runs out he stops and powers up wherever he is. Without a power point he
    // does so on the spot.
    if (isFar && machine->elapsedTimeInState() < kPowerPointPatience) {
        context->UpdateVelocityTowards(point->position(), context->runAccel, context->runSpeed);
        return;
    }
    context->StopVelocity();
    // Only time spent standing counts towards the delay, as the run above returns first.
    elapsedDelayTime += deltaTime;
    FaceTargetOf(*context);
    if (elapsedDelayTime < context->powerUpDelay) return;

    context->ActivatePowerUp();
    // The hero may move again as soon as the power-up happens, while the camera stays on the
    // leader until the show is over.
    SetPlayerControl(true);
    isActivated = true;
}

// Left early, as when he is stunned on his way, he gives the hero and the camera back too: his next power-up takes
// them again.
void EnemyCodeMercenaryState_Leader_PowerUp::end() {
    context->invulnerable = false;
    context->canEvade = true;
    // After a full show the elapsed time is past `powerUpDuration` and `update` has already given
    // both back, so this is skipped. With the default of 5 seconds, leaving 3 seconds into the
    // show still returns the camera here.
    if (!isActivated || elapsedTime <= context->powerUpDuration) {
        SetPlayerControl(true);
        context->ChangeCameraTarget(false);
    }
    // Must be cleared, or the next power-up would skip the run and the activation.
    isActivated = false;
}

// The two parts are switched separately, and either may be missing. Without a hero there is
// nothing to switch.
void EnemyCodeMercenaryState_Leader_PowerUp::SetPlayerControl(bool enabled) {
    if (!selectedPlayer) return;

    if (const auto controller = selectedPlayer->playerCharacterController()) controller->canControl = enabled;
    if (const auto actions = selectedPlayer->actionController) actions->SetEnabled(enabled);
}

// Waiting

void EnemyCodeMercenaryState_Leader_Hurt::update(float) {
    if (!context->isHurt()) machine->changeState<EnemyCodeMercenaryState_Leader_Standby>();
}

// The stun is polled and not timed here, so however long it lasts he returns to standby at the
// first update after it.
void EnemyCodeMercenaryState_Leader_Immobilized::update(float) {
    if (!context->isImmobilize()) machine->changeState<EnemyCodeMercenaryState_Leader_Standby>();
}

// With an empty `update`, nothing in this state leads out of it. The tired colour stays on him,
// and a power-up he had gained or begun is called off.
void EnemyCodeMercenaryState_Leader_Defeated::begin() {
    context->StopVelocity();
    context->SetRimColor(context->tiredColor);
    context->CancelPowerUp();
}

}  // namespace kova
