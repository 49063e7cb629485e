#pragma once

#include "game/entities/control/EntityAnimatorController.h"

namespace kova {

/// Sits on a model, where clips call it by name, and passes their events on to the entity's animator controller.
class PlayerAnimationEventRelay : public Component {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay>& type);

    /// On this object or its parent. None for a model that is only on show, as in the menus.
    Ref<EntityAnimatorController> playerAnimatorController();

    void RaiseThrowOutAnimationEvent();

protected:
    /// Calls a method of the controller, if there is one and it is of that class.
    template <class Controller, class... Parameters, class... Args>
    void Relay(void (Controller::*method)(Parameters...), const Args&... args) {
        if (const auto controller = playerAnimatorController().As<Controller>()) ((*controller).*method)(args...);
    }

private:
    Ref<EntityAnimatorController> playerAnimatorController_;
};

/// The pushes that every hand-to-hand fighter's clips give, as "x,y,z".
class PlayerAnimationEventRelay_Melee : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Melee>& type);

    void AddForce(const std::string& forceVectorString);
    void AddForceWithPursue(const std::string& forceVectorString);
};

class PlayerAnimationEventRelay_Dunmo : public PlayerAnimationEventRelay_Melee {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Dunmo>& type);

    void UnleashPowerSmash();
};

class PlayerAnimationEventRelay_Nessa : public PlayerAnimationEventRelay_Melee {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Nessa>& type);

    void UnleashArmorSlam();
};

class PlayerAnimationEventRelay_Brom : public PlayerAnimationEventRelay_Melee {};

class PlayerAnimationEventRelay_Kalder : public PlayerAnimationEventRelay_Melee {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Kalder>& type);

    void LockPlayerRotation();
    void UnlockPlayerRotation();
    void FreezeGravity();
    void ResetGravity();
    void SetTargetNextCombo(int branch);
    void EnableTransitionToNextCombo();
    void ShowBranchAttackEffect(const std::string& stateName = {});  ///< The name is only a note to animators.
    void UnleashEnergyBlast();
    void ExtendFrame() {}  ///< Marks the end of a clip that holds its last pose.
};

class PlayerAnimationEventRelay_Joren : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<PlayerAnimationEventRelay_Joren>& type);

    void ActivateCommandEffect();
};

}  // namespace kova
