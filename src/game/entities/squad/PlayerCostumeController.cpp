/*
 * Puts a costume model on a player and connects it to the rest of the character. The first frame
 * picks the starting model, and later changes go through SetPlayerModel. Either way
 * OnPlayerModelSet follows, which binds the model and announces it. Subclasses extend that step to
 * connect what their fighting style needs: an aiming bone, a weapon's hitboxes or attack effects.
 */
#include "game/entities/squad/PlayerCostumeController.h"

#include "engine/scene/Templates.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/animators/ShooterAnimators.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/squad/PlayerModel.h"
#include "game/gadgets/weapons/CombatSuit.h"

namespace kova {

KOVA_TYPE(PlayerCostumeController, Component) {
    KOVA_FIELDS(playerEntity, playerAnimatorController, defaultPlayerModel, initialSelectedModelName);
    KOVA_METHODS(SetPlayerModel);
}

void PlayerCostumeController::OnFirstFrame() {
    // A model set before the first frame is kept. Otherwise the initial one is tried, and if that
    // leaves nothing on, the costume from the character's design data is the last resort.
    if (!selectedPlayerModel_) PutOnInitialModel();
    if (selectedPlayerModel_) return;

    const PlayerInfo* info = PlayerInfoManager::GetPlayerInfo(playerEntity->characterId);
    if (info) SetPlayerModel(info->defaultCostumeId);
}

void PlayerCostumeController::PutOnInitialModel() {
    // An empty name or the default model's own name keeps the model already in place, without
    // loading a template.
    const bool wantsDefault = initialSelectedModelName.empty() ||
                              (defaultPlayerModel && defaultPlayerModel->object().name() == initialSelectedModelName);
    if (!wantsDefault) {
        SetPlayerModel(initialSelectedModelName);
        if (defaultPlayerModel) defaultPlayerModel->object().Destroy();
    } else if (defaultPlayerModel) {
        selectedPlayerModel_ = defaultPlayerModel;
        OnPlayerModelSet();
    }
}

void PlayerCostumeController::SetPlayerModel(const std::string& modelName) {
    // Putting on the model already worn would destroy and rebuild it for nothing.
    if (selectedPlayerModel_ && selectedPlayerModel_->object().name() == modelName) return;
    // The old model goes before the new one is loaded, so after a failed load none is worn and
    // selectedPlayerModel_ is null.
    if (const auto worn = std::exchange(selectedPlayerModel_, nullptr)) worn->object().Destroy();

    const Ref<SceneObject> original = PlayerInfoManager::LoadPlayerModelTemplate(modelName);
    if (!original) return Log::Error("Failed to load the player model's template: {}", modelName);

    selectedPlayerModel_ = Instantiate(original, {.parent = object()})->Get<PlayerModel>();
    OnPlayerModelSet();
}

void PlayerCostumeController::OnPlayerModelSet() {
    // Binding comes before the event, so listeners receive a model that is already bound.
    selectedPlayerModel_->BindTo(*playerEntity, playerAnimatorController);
    PlayerModelSetEvent(*selectedPlayerModel_);
}

KOVA_PLAIN_TYPE(PlayerCostumeController_Shooter, PlayerCostumeController);

void PlayerCostumeController_Shooter::OnPlayerModelSet() {
    // The base step also raises PlayerModelSetEvent, so its listeners run before the aiming bone
    // is handed over below.
    PlayerCostumeController::OnPlayerModelSet();

    const auto model = selectedPlayerModel().As<PlayerModel_Shooter>();
    const auto animation = playerAnimatorController.As<PlayerAnimatorController_Shooter>();
    if (model && animation) animation->targetBoneForAimingRotation = model->targetBoneForAimingRotation;
}

KOVA_TYPE(PlayerCostumeController_Melee, PlayerCostumeController) { KOVA_FIELDS(weapon); }

void PlayerCostumeController_Melee::OnPlayerModelSet() {
    PlayerCostumeController::OnPlayerModelSet();

    const auto model = selectedPlayerModel().As<PlayerModel_Melee>();
    // The hitboxes belong to the model, so the weapon needs the new binder after each change of
    // costume.
    if (model && weapon) weapon->SetHitboxBinder(model->hitboxBinder);
}

KOVA_PLAIN_TYPE(PlayerCostumeController_Serrin, PlayerCostumeController_Shooter);
KOVA_PLAIN_TYPE(PlayerCostumeController_Vyra, PlayerCostumeController_Shooter);
KOVA_PLAIN_TYPE(PlayerCostumeController_Dunmo, PlayerCostumeController_Melee);
KOVA_PLAIN_TYPE(PlayerCostumeController_Nessa, PlayerCostumeController_Melee);
KOVA_PLAIN_TYPE(PlayerCostumeController_Brom, PlayerCostumeController_Melee);
KOVA_PLAIN_TYPE(PlayerCostumeController_Joren, PlayerCostumeController);
KOVA_PLAIN_TYPE(PlayerCostumeController_Kalder, PlayerCostumeController);

void PlayerCostumeController_Kalder::OnCreate() {
    // The weapon may become ready before or after the model is on. Both moments call
    // SetUpWeaponBinding, and it does its work once the two are there.
    playerEntity->actionController->EquippedWeaponInitializedEvent.Subscribe(
        this, &PlayerCostumeController_Kalder::SetUpWeaponBinding);
}

void PlayerCostumeController_Kalder::OnPlayerModelSet() {
    PlayerCostumeController::OnPlayerModelSet();
    SetUpWeaponBinding();
}

void PlayerCostumeController_Kalder::SetUpWeaponBinding() {
    const auto model = selectedPlayerModel().As<PlayerModel_Kalder>();
    const auto suit = playerEntity->actionController->equippedWeapon.As<CombatSuit>();
    // Returning here is normal while one half is still to come, and also when the model or weapon
    // is of another kind.
    if (!model || !suit) return;

    const Ref<SceneObject> effects = suit->GetCurrentLevelStats().attackEffectsGroupTemplate;
    // Effects are optional: without a template the hitboxes are still bound.
    if (effects) model->RebindAttackEffects(Instantiate(effects));
    suit->SetHitboxBinder(model->hitboxBinder);
}

}  // namespace kova
