#pragma once

#include "game/enemies/mercenary/EnemyCodeMercenary.h"

namespace kova {

class AnimatorController_CodeMercenary_Melee;
class CombatWeapon;

/// Chooses between the patrol and the post.
class EnemyCodeMercenaryState_Standby : public AIState<EnemyCodeMercenary> {
public:
    void update(float deltaTime) override;
};

class EnemyCodeMercenaryState_Idle : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override { post_.End(); }

private:
    ReturnToPost post_;
};

class EnemyCodeMercenaryState_Patrol : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float /*deltaTime*/) override { round_.Update(*context, PatrolRound::AtRouteEnd::Stand); }

private:
    PatrolRound round_;
};

/// It knows of a target, and goes to get a look at it. Whoever sends it here sets the point, and begins it again.
class EnemyCodeMercenaryState_Alert : public AIState<EnemyCodeMercenary> {
public:
    Vec3 inspectPosition;

    void begin() override;
    void update(float deltaTime) override;

private:
    AlertWalk walk_;
};

/// It has heard something: it looks, walks over, and looks some more.
class EnemyCodeMercenaryState_Inspect : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    InspectWalk walk_;
};

/// The chase, after the target or after where it was last seen.
class EnemyCodeMercenaryState_Seek : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;

    /// Hands over to the attack decision once the target is seen within reach; counts how long it has been unseen.
    virtual bool AttackIfWithinRange(Entity& currentTarget, float deltaTime);

protected:
    float maxDistanceConsideredAsMovementStuck = 0.05f;  ///< A 60th of a second: 3 units a second.
    float elapsedMovementStuckTimeToExit = 1;
    Pursuit pursuit;

private:
    void Pause();
    void Chase(std::optional<Vec3> destination);
};

/// What every kind's choice of attack does first: without a target in sight there is nothing to choose.
class EnemyCodeMercenaryState_AttackDecision : public AIState<EnemyCodeMercenary> {
public:
    void update(float deltaTime) override;
};

/// One combo a visit: every blow that starts may call for the next, a hit taken calls the rest off, and a full combo
/// tires it. A combo cut short leaves it standing for as long as the target stays close and in sight.
class EnemyCodeMercenaryState_MeleeCombo : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

protected:
    virtual Ref<CombatWeapon> comboWeapon() const = 0;
    /// Whether a blow that starts calls for the next; by default, while there is a target.
    virtual bool ShouldFollowUp() const { return bool(context->currentTarget); }
    bool IsTargetInReach() const;

private:
    void OnHurt();
    void OnAttackStateEnter();
    void StopListening();

    Ref<CombatWeapon> weapon_;
    Ref<AnimatorController_CodeMercenary_Melee> animationController_;
};

/// A sidestep, during which blows pass through it.
class EnemyCodeMercenaryState_Evade : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;

private:
    void FaceTarget();
    /// Stays subscribed until the sidestep's animation ends, even if the state was left before.
    void OnEvadeAnimationFinished();
};

class EnemyCodeMercenaryState_Tired : public AIState<EnemyCodeMercenary> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    bool isTired() const { return isTired_; }

private:
    void OnTiredFinished();

    bool isTired_ = false;
    float elapsedTiredDuration_ = 0;
    float tiredDuration_ = 0;
};

}  // namespace kova
