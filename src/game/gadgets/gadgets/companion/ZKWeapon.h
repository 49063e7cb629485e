#pragma once

#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

class PlayerAnimatorController_Joren;
class ZKCompanionBehaviour;

/// Joren's weapon: a press sends his robot on an attack run, unless it is out on one or is playing the decoy.
class ZKWeapon : public PlayerWeapon {
public:
    static void Describe(TypeBuilder<ZKWeapon>& type);

    float throwDistance = 5;  ///< Without a target.
    Ref<SceneObject> fireEffectTemplate;
    Ref<SceneObject> swingEffectTemplate;
    Vec3 swingEffectOffset;
    Ref<SceneObject> commandEffectTemplate;
    Ref<SceneObject> commandEffectSpawnPoint;
    Ref<ZKCompanionBehaviour> ZKCompanion;  ///< On an object of its own, which every run switches off.

    void Initialize(Ref<SceneObject> ownerEntityObject) override;
    void OnActionButtonDown() override;
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}
    void Cancel() override {}

    virtual void ActivateZK();  ///< Brings a robot out when there is none.
    void SendZK(Ref<SceneObject> target);
    void ActivateCommandEffect();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    Ref<PlayerAnimatorController_Joren> playerAnimatorController_;
    SwingEffect createdSwingEffect_;
};

}  // namespace kova
