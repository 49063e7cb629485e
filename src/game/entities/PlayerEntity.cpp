/*
 * Gives a playable character the hit points and weapon level stored under its characterId, at
 * creation or when ApplySavedStats is called. The typed accessors cast the controllers held by the
 * base class.
 */
#include "game/entities/PlayerEntity.h"

#include "engine/render/Texture.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/animators/PlayerAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCostumeController.h"

namespace kova {

KOVA_TYPE(PlayerEntity, ControllableEntity) {
    KOVA_FIELDS(characterId, playerCostumeController, useCustomCharacterIcon, customCharacterIconSprite,
                shouldApplySavedStatsOnCreate);
    KOVA_METHODS(ApplySavedStats);
}

Ref<PlayerCharacterController> PlayerEntity::playerCharacterController() const {
    return characterController.As<PlayerCharacterController>();
}

Ref<PlayerActionController> PlayerEntity::playerActionController() const {
    return actionController.As<PlayerActionController>();
}

Ref<PlayerAnimatorController> PlayerEntity::playerAnimatorController() const {
    return animatorController.As<PlayerAnimatorController>();
}

void PlayerEntity::OnCreate() {
    // Base creation runs first, so the saved values are written last.
    ControllableEntity::OnCreate();
    if (shouldApplySavedStatsOnCreate) ApplySavedStats();
}

void PlayerEntity::ApplySavedStats() {
    const Ref<GameData> gameData = GameDataManager::gameData();
    const auto stats = gameData ? gameData->GetPlayerStatsData(characterId) : nullptr;
    // With no save data, or no entry for this character, the values set on the entity stay.
    if (!stats) return;

    hpMax = stats->hpMax;
    // Needs the new hpMax above, since SetHp clamps to it. This also heals fully, whatever the hit
    // points were.
    SetHp(hpMax);
    if (const auto actions = playerActionController()) actions->SetWeaponLevel(stats->weaponLevel);
}

}  // namespace kova
