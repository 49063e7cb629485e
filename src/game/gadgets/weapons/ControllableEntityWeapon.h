#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;
class EntityActionController;
class EntityAnimatorController;
class PlayerTargetDetector;

/// What an entity holds on its primary button. It keeps the nearest target locked on; the rest is up to subclasses.
class ControllableEntityWeapon : public Component {
public:
    static void Describe(TypeBuilder<ControllableEntityWeapon>& type);

    std::string weaponId;  ///< Names the HUD's icon, under "Weapons/Icons/".
    Ref<PlayerTargetDetector> targetDetector;
    Ref<Entity> ownerEntity;
    int level = 1;  ///< Counted from 1, and read at each use.
    bool autoLockOn = true;

    /// What the next attack aims at. Without a detector it stays as it was last set.
    Ref<SceneObject> nearestTarget() const { return nearestTarget_; }
    void SetNearestTarget(Ref<SceneObject> target) { nearestTarget_ = target; }

    virtual void Initialize(Ref<SceneObject> ownerEntityObject);

    // At most one of these a frame: the frame of the press gets no "pressed".
    virtual void OnActionButtonDown() = 0;
    virtual void OnActionButtonPressed() = 0;
    virtual void OnActionButtonUp() = 0;
    virtual void Cancel() = 0;

    void OnDeactivated() override;
    void Tick() override;

private:
    Ref<EntityActionController> ownerActions() const;

    Ref<SceneObject> nearestTarget_;
};

/// Marks the weapons of playable characters.
class PlayerWeapon : public ControllableEntityWeapon {
protected:
    /// None unless the owner is a playable character.
    Ref<EntityAnimatorController> ownerAnimator() const;
};

}  // namespace kova
