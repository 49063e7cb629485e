#pragma once

#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

class Entity;
class LineRenderer;
class PlayerWeapon;

/// A shot that steers out to a point and then back to the weapon that threw it. It moves itself, so leave `autoMove`
/// off; and give it a finite life, since a fast one can miss its goal.
class ReturningProjectile : public Projectile {
public:
    static void Describe(TypeBuilder<ReturningProjectile>& type);

    float chaseSpeed = 50;
    float returnSpeed = 70;
    float rotateSpeedNormal = 10;
    float rotateSpeedNear = 30;  ///< Within `nearDistance` of the goal.
    float nearDistance = 1;
    float reachTargetDistance = 0.5f;
    /// What it can't pass on its string: meeting one sends it back, and on the way back ends the flight there.
    LayerMask obstacleLayers;

    bool isReturning() const { return isReturning_; }

    /// The goal of the way out stays where it is given: a foe that moves on meanwhile is missed.
    void Initialize(Ref<Entity> owner, Ref<PlayerWeapon> ownerWeapon, Vec3 throwTargetPosition);
    void Kill(Ref<Entity> attacker = {}, bool showDestructionEffect = true) override;

    void Tick() override;

protected:
    float TurnRateAt(float goalDistance) const;
    float flightSpeed() const { return isReturning_ ? returnSpeed : chaseSpeed; }
    /// Turns back from the goal, or ends the flight when it was already on its way back.
    void FinishLeg();
    /// Stops it short of a wall in the next `step` units, turned for home. False when the way is clear.
    bool StopsAtWall(float step);
    /// One turn and move of `seconds`; false once the flight has stopped for this frame.
    bool Fly(float seconds);

    Ref<PlayerWeapon> ownerWeapon_;
    Vec3 throwTargetPosition_;

private:
    bool isReturning_ = false;
};

/// Tavro's yoyo. While it flies it is drawn on its string from his hand, and the one he holds is hidden.
class YoyoBall : public ReturningProjectile {
public:
    static void Describe(TypeBuilder<YoyoBall>& type);

    Ref<LineRenderer> string;  ///< In world space.

    /// `heldYoyo`, the part of the thrower's model that is the yoyo in his hand, hides until the ball is caught or
    /// lost, and the string runs from it. Without one there is no string.
    void TieTo(Ref<SceneObject> heldYoyo);
    void Kill(Ref<Entity> attacker = {}, bool showDestructionEffect = true) override;
    void OnDeactivated() override;
    /// After the animation has moved the hand, and has shown the held yoyo at the end of the throw.
    void LateTick() override;

private:
    void DrawString();
    void LetGo();  ///< Puts the yoyo back in his hand, however the flight ends.

    Ref<SceneObject> heldYoyo_;
};

class PlasmaKris : public ReturningProjectile {};

}  // namespace kova
