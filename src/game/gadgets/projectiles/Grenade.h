#pragma once

#include "engine/tween/Tween.h"
#include "game/entities/Entity.h"

namespace kova {

class Renderer;

/// A thrown bomb. Once armed it grows and flashes ever faster, and it explodes whenever it dies, for whatever reason.
/// It is its own attacker, so it can hurt its thrower.
class Grenade : public Entity {
public:
    static void Describe(TypeBuilder<Grenade>& type);

    float gravity = -9.81f;  ///< What throwers aim with.
    LayerMask explosionTargetLayers = LayerMask::All();
    float explosionDelay = 3;
    float explosionRadius = 3;
    int explosionDamage = 3;
    float explosionForce = 500;
    Ref<Renderer> flashRenderer;  ///< The flash is the alpha of its material's "_FlashColor".
    float flashRateMin = 1;
    float flashRateMax = 5;
    Ref<SceneObject> glow;
    float glowScaleMin = 1;
    float glowScaleMax = 1.5f;
    float velocityReductionMultiplierOnCollide = 0.5f;
    float inactiveScale = 0.4f;
    float activeScale = 1;
    bool countdownOnActivation = false;
    bool countdownOnCollide = true;
    bool explodeOnCollide = false;
    Ref<Entity> ownerEntity;

    int finalExplosionDamage() const;
    float flashAmount() const { return flashAmount_; }
    float explosionCountdown() const { return explosionCountdown_; }  ///< 0 until it is armed.

    void ToggleCollision(bool enableCollision);  ///< Off while a thrower carries it.
    void StartExplosionCountdown();

    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;
    void OnContact(const Contact& collision) override;
    void OnKilled(Ref<Entity> attacker) override;

private:
    void SetFlashAmount(float amount);
    void Disarm();

    float flashAmount_ = 0;
    float explosionCountdown_ = 0;
    float flashTime_ = 0;
    Tween growth_;
};

}  // namespace kova
