#pragma once

#include "engine/scene/Component.h"

namespace kova {

class CombatWeapon;
class EntityAnimatorController;
class PlayerEntity;
class PlayerModel;

/// Puts a costume's model on a character at its first frame, and binds the animator and the hit flash to it.
class PlayerCostumeController : public Component {
public:
    static void Describe(TypeBuilder<PlayerCostumeController>& type);

    Event<PlayerModel&> PlayerModelSetEvent;

    Ref<PlayerEntity> playerEntity;
    Ref<EntityAnimatorController> playerAnimatorController;
    Ref<PlayerModel> defaultPlayerModel;   ///< Already in the template; may be none.
    std::string initialSelectedModelName;  ///< The spawner's choice.

    Ref<PlayerModel> selectedPlayerModel() const { return selectedPlayerModel_; }

    void SetPlayerModel(const std::string& modelName);

protected:
    void OnFirstFrame() override;
    virtual void OnPlayerModelSet();

private:
    void PutOnInitialModel();

    Ref<PlayerModel> selectedPlayerModel_;
};

/// Also hands the model's aiming bone to the animator controller.
class PlayerCostumeController_Shooter : public PlayerCostumeController {
protected:
    void OnPlayerModelSet() override;
};

/// Also hands the model's hit boxes to the weapon.
class PlayerCostumeController_Melee : public PlayerCostumeController {
public:
    static void Describe(TypeBuilder<PlayerCostumeController_Melee>& type);

    Ref<CombatWeapon> weapon;

protected:
    void OnPlayerModelSet() override;
};

class PlayerCostumeController_Serrin : public PlayerCostumeController_Shooter {};
class PlayerCostumeController_Vyra : public PlayerCostumeController_Shooter {};
class PlayerCostumeController_Dunmo : public PlayerCostumeController_Melee {};
class PlayerCostumeController_Nessa : public PlayerCostumeController_Melee {};
class PlayerCostumeController_Brom : public PlayerCostumeController_Melee {};
class PlayerCostumeController_Joren : public PlayerCostumeController {};

/// Binds the combat suit and the model to each other whenever either changes.
class PlayerCostumeController_Kalder : public PlayerCostumeController {
protected:
    void OnCreate() override;
    void OnPlayerModelSet() override;

private:
    void SetUpWeaponBinding();
};

}  // namespace kova
