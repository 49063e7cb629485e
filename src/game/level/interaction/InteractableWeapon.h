#pragma once

#include "game/gadgets/weapons/EntityWeapon_ProjectileWeapon.h"
#include "game/level/interaction/GenericInterctableObject.h"
#include "game/ui/pad/VirtualPadType.h"

namespace kova {

class EntityActionController;
enum class GameState;

/// A gun on a mount. Whoever takes it stands still, aims it with the stick and fires it in place of their own weapon.
class InteractableWeapon : public GenericInterctableObject {
public:
    static void Describe(TypeBuilder<InteractableWeapon>& type);

    VirtualPadType virtualPadType = VirtualPadType::InteractableWeapon;
    Ref<ControllableEntityWeapon> interactableWeapon;
    Ref<SceneObject> cameraTarget;
    Ref<SceneObject> weaponPivot;
    Ref<SceneObject> basePivot;
    Ref<SceneObject> crosshairView;
    float maxAngleRotation = 45;
    float maxVerticalRotation = 30;  ///< Counts only with separate pivots.
    bool useSeparatePivots = false;  ///< The base swings and the weapon tilts.
    float slowDownTimeScale = 0.3f;

    bool isActivated() const { return isActivated_; }

    bool CanInteract(InteractableObjectHandler& candidate) override;
    void OnInteractionButtonDown() override;

    // Both do nothing while nobody mans it.
    void Deactivate();        ///< Only gives the operator's own weapon back.
    void RevertVirtualPad();  ///< Also the pad, the camera and the legs.

    /// The pad's way out. Unlike `RevertVirtualPad`, it leaves switching locked if it was so before the aiming.
    void Dismount();

    void ToggleSlowDown(bool slowDown);

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    void BeginAiming();
    void Aim(Vec2 degrees);
    void ReleaseOperator(bool canSwitchPlayer);
    void SetOperatorFree(bool isFree);
    void OnGameStateChanged(GameState state);

    Ref<PlayerEntity> playerOperator_;
    Ref<EntityActionController> playerAction_;
    Ref<ControllableEntityWeapon> playerWeapon_;
    Quat initialWeaponRotation_;
    Quat initialBaseRotation_;
    bool isActivated_ = false;
    bool couldSwitchPlayer_ = true;
};

/// Fires one shot for each press, at what the middle of the view shows.
class InteractableCannon : public EntityWeapon_ProjectileWeapon {
public:
    static void Describe(TypeBuilder<InteractableCannon>& type);

    Ref<ProjectileWeapon> weapon;
    float cannonRange = 50;

    void OnActionButtonDown() override;
    void OnActionButtonUp() override { Cancel(); }
    void Cancel() override { isFiring = false; }
    void Shoot();

private:
    Vec3 CrosshairPoint() const;
};

}  // namespace kova
