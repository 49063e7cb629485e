#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/gadgets/PlayerGadget.h"

namespace kova {

class AudioClip;
class DamageTrigger;
class EntityCharacterController;
class IllusionaryEntityController;
class ObjectBreaker;
class ParticleSystem;

struct DashGadgetLevelStats : LevelStats {
    static void Describe(TypeBuilder<DashGadgetLevelStats>& type);

    float dashDuration = 0;  ///< Fixed at `Initialize`, as is the damage.
    float energyCost = 0;
    int dashDamage = 0;
    float illusionaryDuration = 0;  ///< The suit's.
};

/// A burst of speed for as long as the button is held, up to the level's duration.
class DashGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<DashGadget>& type);

    bool dealDamage = false;
    Ref<DamageTrigger> damageTrigger;
    Ref<ParticleSystem> dashEffect;
    Ref<ParticleSystem> landDustEffect;
    Ref<SceneObject> dashBlastEffectTemplate;
    Vec3 dashBlastEffectOffset;
    Asset<AudioClip> dashSound;
    std::vector<DashGadgetLevelStats> statsList;

    bool isRunning() const override { return isPlayingDashEffect_; }

    void Initialize(Ref<SceneObject> player) override;
    void OnActionButtonDown() override;
    void OnActionButtonUp() override { Cancel(); }
    void Cancel() override;

    void ToggleDashEffect(bool active);
    void ToggleDamageTrigger(bool active);

    void Tick() override;

protected:
    const DashGadgetLevelStats& stats() const;
    virtual void OnDashStarted();

private:
    Ref<EntityCharacterController> mover_;  ///< The mech's is not a player's.
    bool isPlayingDashEffect_ = false;
};

class DashBootsGadget : public DashGadget {
protected:
    void OnDashStarted() override;
};

class DashPawsGadget : public DashGadget {
protected:
    void OnDashStarted() override;
};

/// Smashes through breakable walls. Put the breaker on the damage trigger's object, which is on only while dashing.
class DashGearGadget : public DashGadget {
public:
    static void Describe(TypeBuilder<DashGearGadget>& type);

    Ref<ObjectBreaker> objectBreaker;

    void OnFirstFrame() override;

private:
    void OnBreakObject();
};

/// Hits pass through the wearer for the first part of the dash, and each one that does slows time for an instant.
class DashSuitGadget : public DashGadget {
public:
    static constexpr float SlowDownTimeScale = 0.1f;
    static constexpr float StandardSlowDownTimeDuration = 0.02f;

    void Initialize(Ref<SceneObject> player) override;
    void Cancel() override;

    void OnDeactivated() override;

protected:
    void OnDashStarted() override;

private:
    void OnDamagePassedBy();
    Routine TurnIllusionary(float duration);
    void EndIllusion();
    Routine SlowDownTime(float duration);
    void EndSlowDown();

    Ref<IllusionaryEntityController> illusionaryEntityController_;
    RoutineHandle turnIllusionaryRoutine_;
    bool isIllusionary_ = false;
    bool isSlowingTime_ = false;
};

class Gadget_MechDash : public DashGadget {};

}  // namespace kova
