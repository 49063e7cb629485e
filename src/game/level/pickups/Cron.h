#pragma once

#include "game/entities/Entity.h"
#include "game/framework/lifecycle/FloatGetter.h"

namespace kova {

class VisibilityEventRelay;

/// Something that a hero picks up by touching it.
class Collectible : public Entity {
public:
    virtual void Collect() { Kill(); }

protected:
    void OnZoneEnter(Collider& other) override;
};

/// A piece of currency. One that was dropped shrinks away unless it is collected in time.
class Cron : public Collectible {
public:
    static void Describe(TypeBuilder<Cron>& type);

    int value = 1;
    bool autoDestroy = true;
    float life = 1;
    float shrinkDuration = 0.5f;

    void Collect() override;
    void Kill(Ref<Entity> attacker = {}, bool showDestructionEffect = true) override;

protected:
    void OnActivated() override;
    void OnFirstFrame() override { originalScale_ = object().localScale(); }
    void Tick() override;

private:
    float elapsedTime_ = 0;
    Vec3 originalScale_{1};
};

/// A piece that counts towards the level's total. It only spins and sparkles while it is in view.
class CronBlock : public Cron {
public:
    static void Describe(TypeBuilder<CronBlock>& type);

    Ref<VisibilityEventRelay> rendererVisibilityEventRelay;
    Ref<Component> rotator;
    Ref<SceneObject> effects;

    void Collect() override;

protected:
    void OnFirstFrame() override;

private:
    void SetInView(bool isInView);
    Routine ToggleEffects(bool active);
};

/// Lets an enemy or a container scatter currency.
class CronDropper : public Component {
public:
    static void Describe(TypeBuilder<CronDropper>& type);

    int valueMin = 1;  ///< Both included.
    int valueMax = 5;

    void Drop();
};

/// A zone that puts a block on its first child, worth more the better the player has done.
class SpawnCronWithValue : public Component {
public:
    static void Describe(TypeBuilder<SpawnCronWithValue>& type);

    Ref<CronBlock> cronBlock;
    Ref<CronBlock> cronBlockGold;
    Ref<CronBlock> cronBlockPlatinum;
    Ref<FloatGetter> floatSource;
    bool ceilingBeforeMultiply = true;
    float multiplier = 1;
    int baseValue = 0;  ///< Added after the kind of block is chosen.
    bool deactivateOnTriggered = true;

protected:
    void OnZoneEnter(Collider& other) override;
};

/// A zone that remembers the hit points of the first hero through it.
class HpFloatGetter : public FloatGetter {
public:
    static void Describe(TypeBuilder<HpFloatGetter>& type);

    float playerHP = 0;

    float GetFloat() override { return playerHP; }

protected:
    void OnZoneEnter(Collider& other) override;
};

}  // namespace kova
