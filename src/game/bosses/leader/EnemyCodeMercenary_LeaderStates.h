#pragma once

#include "engine/scene/Routine.h"
#include "game/bosses/leader/EnemyCodeMercenary_Leader.h"

namespace kova {

class PlayerEntity;

using LeaderState = AIState<EnemyCodeMercenary_Leader>;

/// Faces the hero for a few seconds before the next choice; goes to power up as soon as that is due.
class EnemyCodeMercenaryState_Leader_Standby : public LeaderState {
public:
    float attackCountdown = 0;

    void begin() override;
    void update(float deltaTime) override;
};

/// Chooses at once: close by, a sidestep now and then and otherwise the hammer; farther off, a rush or a volley.
class EnemyCodeMercenaryState_Leader_AttackDecision : public LeaderState {
public:
    int avoidPlayerProbability = 20;  ///< Percent.
    float rushAttackProbability = 0.5f;
    float rangedAttackProbability = 0.5f;

    void begin() override;
    void update(float /*deltaTime*/) override {}

private:
    bool PassesAvoidTest();
};

/// One hammer combo. Each blow calls for the next while there is a target; a hit calls the rest off. Three blows
/// tire him, or after a rush at his second level lead into the charged slam.
class EnemyCodeMercenaryState_Leader_Attack : public LeaderState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void OnHurt();
    void OnAttackStateEnter();
    void StopListening();

    Ref<AnimatorController_CodeMercenary_Leader> animationController_;
    bool hasStruck_ = false;  ///< A blow of this visit's combo has begun.
};

/// Winds the hammer up on the spot, aiming for the first half, and brings it down in a slam that throws a wave.
/// Nothing interrupts it.
class EnemyCodeMercenaryState_Leader_ChargeAttack : public LeaderState {
public:
    float elapsedStandbyTime = 0;
    bool isChargeAttackUnleashed = false;
    float aimDuration = 0;

    void begin() override;
    void update(float deltaTime) override;
    void end() override;
};

/// Volleys of bolts from the middle of the arena, after an aim the hero can see. Pushed off the middle, he runs back
/// before shooting on; a hit breaks the volley off, and once the hurt is over he chooses again.
class EnemyCodeMercenaryState_Leader_Shoot : public LeaderState {
public:
    double shootStandbyTime = -1;
    double lastFiringTime = -1;
    float elapsedFiringDuration = 0;
    float elapsedCenterCheckDuration = 0;
    float returnToCenterDuration = 2;
    float centerRange = 2;
    bool shouldReturnToCenter = false;
    Vec3 centerArea;
    Vec3 centerPoint;

    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void Shoot(float deltaTime);
    void Fire();
    void CheckCenter(float deltaTime);
    void ReturnToCenter();
    void EndVolley();
    void OnHurt();
    Routine WaitForHurtEnd();
    void StopListening();

    RoutineHandle waitForHurtEndRoutine_;
};

/// Runs at a stunned hero; while cloaked, to his next hiding point; at his second level, one rush in two becomes the
/// charged slam.
class EnemyCodeMercenaryState_Leader_RushAttack : public LeaderState {
public:
    Ref<Entity> target;
    float seekPositionRandomOffset = 1;
    Vec3 hidingPointSelected;
    int lastHidingPoint = -1;
    bool isHiding = false;

    void begin() override;
    void update(float deltaTime) override;
    void end() override { isHiding = false; }

private:
    void Pursue();
    void Hide();
    void StopRushing();
};

/// A sidestep towards or away from the middle of the arena; he chooses again once it has played.
class EnemyCodeMercenaryState_Leader_Evade : public LeaderState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void OnEvadeFinished();
    void StopEvading();
    void StopListening();
};

/// Spent after a combo, a slam or a volley: he stands still in his tired colour and cannot sidestep.
class EnemyCodeMercenaryState_Leader_Tired : public LeaderState {
public:
    bool isTired = false;
    float elapsedTiredDuration = 0;
    float tiredDuration = 0;

    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void OnTiredFinished();
};

/// Runs to his power point with the camera on him and the hero held still, stands there a moment, grows stronger,
/// and lets the show run on before he rushes.
class EnemyCodeMercenaryState_Leader_PowerUp : public LeaderState {
public:
    Ref<PlayerEntity> selectedPlayer;
    float elapsedTime = 0;
    float elapsedDelayTime = 0;
    bool isActivated = false;

    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void SetPlayerControl(bool enabled);
};

/// Waits for the hurt to pass.
class EnemyCodeMercenaryState_Leader_Hurt : public LeaderState {
public:
    void update(float deltaTime) override;
};

class EnemyCodeMercenaryState_Leader_Immobilized : public LeaderState {
public:
    void update(float deltaTime) override;
};

/// Fallen; only a reset, a deactivation or the end of the game brings him back to standby.
class EnemyCodeMercenaryState_Leader_Defeated : public LeaderState {
public:
    void begin() override;
    void update(float /*deltaTime*/) override {}
};

}  // namespace kova
