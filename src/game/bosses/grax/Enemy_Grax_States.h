#pragma once

#include "game/bosses/grax/Enemy_Grax_BossMode.h"

namespace kova {

class AnimatorController_Grax;

/// The longest he waits, in scaled seconds, for a clip's event or for his animator to leave a state. One that has not
/// come by then never will: his animator has stopped, as it does off screen, or the clip lacks it. He then carries on
/// as if it had come.
inline constexpr float kGraxClipPatience = 4;

// Grax's fight is a loop: stand by in perfect evade, decide, telegraph, attack, stand open for a moment, and stand by
// again. A blow that passes through him makes him leap back and strike back at once.

/// Waits, facing his target, for the next attack. Only from here does he power up.
class Enemy_Grax_State_Standby : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    float attackCountdown = 0;
};

/// Far off he always closes in with his blades; near, half the time he throws pins instead.
class Enemy_Grax_State_AttackDecision : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float /*deltaTime*/) override {}
};

/// The telegraph: his marker flares and he squares up to his target before the chosen attack.
class Enemy_Grax_State_PreAttack : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    double preAttackStandbyStartTime = 0;
};

/// A volley of pins from alternate hands, aimed ahead of the target; then a short opening.
class Enemy_Grax_State_ThrowPinsLinear : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    double lastThrowPinTime = 0;
    int throwPinCount = 0;
    int currentThrowPinCount = 0;
    float elapsedCooldownDuration = 0;

private:
    void Exit();
};

/// What the fan and the slash share: the attack leaves at its clip's event, which also opens the short opening after
/// it; until then he turns to lead his target. Without a target he waits where he is.
class Enemy_Grax_State_ClipAttack : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    float elapsedCooldownDuration = 0;
    bool readyToCooldown = false;

protected:
    virtual Event<>& ReadyEvent(AnimatorController_Grax& animator) const = 0;
    virtual Event<>& FinishedEvent(AnimatorController_Grax& animator) const = 0;
    virtual void Trigger() = 0;
    virtual float cooldownDuration() const = 0;
    virtual void Exit() = 0;

private:
    void OnReady();
    void OnFinished() {}
    void Unsubscribe();

    Ref<AnimatorController_Grax> animationController_;
};

/// A fan of pins.
class Enemy_Grax_State_ThrowPinsRadial : public Enemy_Grax_State_ClipAttack {
protected:
    Event<>& ReadyEvent(AnimatorController_Grax& animator) const override;
    Event<>& FinishedEvent(AnimatorController_Grax& animator) const override;
    void Trigger() override;
    float cooldownDuration() const override { return context->throwPinsRadialCooldownDuration; }
    void Exit() override;
};

/// Once powered up, after each combo: a slash beam.
class Enemy_Grax_State_PlasmaSlashBeam : public Enemy_Grax_State_ClipAttack {
protected:
    Event<>& ReadyEvent(AnimatorController_Grax& animator) const override;
    Event<>& FinishedEvent(AnimatorController_Grax& animator) const override;
    void Trigger() override;
    float cooldownDuration() const override { return context->slashBeamCooldownDuration; }
    void Exit() override;
};

/// A combo of plasma blades, each hit lunging at the target and asking for the next; then the opening.
class Enemy_Grax_State_MeleeAttack : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    Ref<Enemy_Grax_BossMode> agent;
    Ref<AnimatorController_Grax> animationController;
    bool isExitFromAttackState = false;
    float elapsedCooldownDuration = 0;

private:
    void OnComboAttackStateExit() { isExitFromAttackState = true; }
    void OnReadyToContinueNextHit();
    bool IsComboOver() const;
};

/// The leap back, in a moment of slow motion. The counter-attack follows as the leap's state ends.
class Enemy_Grax_State_Evade : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void OnEvadeAnimationFinished();

    Ref<AnimatorController_Grax> animationController_;
};

/// Straight into an attack, without the telegraph: a fan now and then from a distance, else the blades.
class Enemy_Grax_State_CounterAttack : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float /*deltaTime*/) override {}
};

/// Invulnerable for a moment while the power takes him.
class Enemy_Grax_State_PowerUp : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    float elapsedTime = 0;
};

class Enemy_Grax_State_Hurt : public AIState<Enemy_Grax_BossMode> {
public:
    void update(float deltaTime) override;
};

class Enemy_Grax_State_Immobilize : public AIState<Enemy_Grax_BossMode> {
public:
    void update(float deltaTime) override;
};

class Enemy_Grax_State_Defeated : public AIState<Enemy_Grax_BossMode> {
public:
    void begin() override;
    void update(float /*deltaTime*/) override {}
};

}  // namespace kova
