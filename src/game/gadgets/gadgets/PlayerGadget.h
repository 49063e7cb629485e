#pragma once

#include "game/gadgets/gadgets/Gadget.h"

namespace kova {

class ControllableEntityWeapon;
class EntityAnimatorController;
class PlayerActionController;
class PlayerCharacterController;
class PlayerEntity;

/// A gadget of a playable character, with the rules about energy and targets that they all share.
class PlayerGadget : public Gadget {
public:
    Ref<PlayerEntity> ownerEntity;
    Ref<PlayerCharacterController> playerCharacterController;
    Ref<PlayerActionController> playerActionController;

    void Initialize(Ref<SceneObject> player) override;
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}

protected:
    /// Whether the owner has that much energy. If not, the energy bar flashes.
    bool CheckEnergy(float amount) const;
    void SpendEnergy(float amount) const;

    /// Whether the owner has his hands free and, where that matters, his feet on the ground.
    bool CanAct(bool needsGround = true) const;
    /// Lets the owner move and turn, or stops both.
    void SetOwnerFree(bool isFree) const;

    Ref<EntityAnimatorController> ownerAnimator() const;
    Ref<ControllableEntityWeapon> ownerWeapon() const;
    Ref<SceneObject> weaponTarget() const;  ///< What the owner's weapon is locked on, if anything.
    void FaceWeaponTarget() const;

    /// Slows the game but not the camera, or brings it back to speed unless it is paused.
    static void SetSlowMotion(bool isSlow, float timeScale);
    /// Keeps an object at full speed during slow motion, or lets it follow the game again.
    static void SetUnscaled(SceneObject& object, bool isUnscaled);
};

}  // namespace kova
