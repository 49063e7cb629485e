#pragma once

#include "game/entities/abilities/Ability.h"

namespace kova {

class AudioClip;
class CollisionMessageRelay;

/// A barrier that softens the push of shots. An enemy behind it turns on whoever shoots at it.
class Ability_BarrierProtection : public LastingAbility {
public:
    static void Describe(TypeBuilder<Ability_BarrierProtection>& type);

    Ref<SceneObject> barrier;
    Ref<CollisionMessageRelay> barrierCollisionRelay;
    Ref<SceneObject> shieldUpEffect;
    Ref<SceneObject> shieldDownEffect;
    Asset<AudioClip> barrierSound;
    Ref<SceneObject> glowingBarrier;
    float flashGlowInterval = 0.1f;
    float impactForceReduceFactor = 0.5f;
    bool ownerIsEnemy = false;

    void DeactivateBarrier();  ///< It still counts as applied, so hurts don't raise it again.

private:
    void Initialize() override;
    void TogglePower(bool active) override;
    void OnBarrierHit(CollisionMessageRelay& relay, Collider& other);
    Routine Glow();
};

}  // namespace kova
