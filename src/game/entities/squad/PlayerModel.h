#pragma once

#include "game/entities/EntityModel.h"

namespace kova {

class EntityHitboxBinder;

/// One costume of a playable character: a template under "Players/Models".
class PlayerModel : public EntityModel {
public:
    static void Describe(TypeBuilder<PlayerModel>& type);

    Ref<SceneObject> grabbableObjectPlaceholder;  ///< Where it holds what it carries.
};

/// The model of a character who turns from the waist to aim.
class PlayerModel_Shooter : public PlayerModel {
public:
    static void Describe(TypeBuilder<PlayerModel_Shooter>& type);

    Ref<SceneObject> targetBoneForAimingRotation;
};

/// The model of a character who fights with hit boxes.
class PlayerModel_Melee : public PlayerModel {
public:
    static void Describe(TypeBuilder<PlayerModel_Melee>& type);

    Ref<EntityHitboxBinder> hitboxBinder;
};

class PlayerModel_Serrin : public PlayerModel_Shooter {};
class PlayerModel_Vyra : public PlayerModel_Shooter {};
class PlayerModel_Nessa : public PlayerModel_Melee {};
class PlayerModel_Brom : public PlayerModel_Melee {};

class PlayerModel_Dunmo : public PlayerModel_Melee {
public:
    static void Describe(TypeBuilder<PlayerModel_Dunmo>& type);

    Ref<SceneObject> plasmaShieldPlaceholder_L;
    Ref<SceneObject> plasmaShieldPlaceholder_R;
};

/// Kalder's attack effects change with the level of the suit.
class PlayerModel_Kalder : public PlayerModel_Melee {
public:
    static void Describe(TypeBuilder<PlayerModel_Kalder>& type);

    std::string attackEffectsGroupName;  ///< The name the clips know the group by.
    Ref<SceneObject> attackEffectsGroupContainer;
    Ref<SceneObject> currentAttackEffectsGroup;

    void RebindAttackEffects(Ref<SceneObject> newAttackEffectsGroup);
};

/// Joren's wrist screen pops up when the robot companion turns decoy.
class PlayerModel_Joren : public PlayerModel {
public:
    static void Describe(TypeBuilder<PlayerModel_Joren>& type);

    Ref<SceneObject> watchScreen;
    float screenTweenScale = 1;
    float screenTweenDuration = 0.1f;

protected:
    void OnFirstFrame() override;

private:
    void ShowWatchScreen();
};

}  // namespace kova
