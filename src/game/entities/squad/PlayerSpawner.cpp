/*
 * Creates a playable character from a template and enters it into the squad. The component's own
 * SpawnPlayer turns its fields into options and passes them to the static overloads, which do the
 * work and can also be called without a spawner. The overload that takes an id only loads the
 * template and hands over to the other. Costume and controller id are written onto the new
 * character for its own components to use later.
 */
#include "game/entities/squad/PlayerSpawner.h"

#include "engine/scene/Templates.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerCostumeController.h"
#include "game/ui/minimap/MinimapObject.h"

namespace kova {
namespace {

// Gives an empty name when no game data is loaded, which leaves the character in its template's
// own costume.
std::string SavedCostumeOf(CharacterId characterId) {
    const Ref<GameData> gameData = GameDataManager::gameData();
    if (!gameData) return {};
    return gameData->playerEquipments().GetCharacterEquipmentSet(characterId).GetEquipment(EquipmentType::Costume);
}

}  // namespace

KOVA_TYPE(PlayerSpawner, Component) {
    KOVA_FIELDS(characterId, playerTemplate, order, spawnOnCreate, applySpawnPositionOffset,
                overrideInitialPlayerCostume, initialPlayerCostumeName, controllerId, recordDebutPlayer, minimapObject);
    KOVA_METHODS(SpawnPlayer);
}

void PlayerSpawner::OnCreate() {
    if (spawnOnCreate) SpawnPlayer();
}

// A template set on the spawner wins over the character id. The spawner goes inactive even when
// nothing could be spawned.
void PlayerSpawner::SpawnPlayer() {
    // The values follow the declaration order of PlayerSpawnOptions, so a field inserted there
    // shifts them.
    PlayerSpawnOptions options{order, applySpawnPositionOffset, {}, recordDebutPlayer, controllerId};
    // An override with an empty name still counts as a choice: it keeps the saved costume from
    // being looked up.
    if (overrideInitialPlayerCostume) options.costumeName = initialPlayerCostumeName;
    playerEntity_ = playerTemplate ? SpawnPlayer(playerTemplate, position(), rotation(), options)
                                   : SpawnPlayer(characterId, position(), rotation(), options);
    object().SetActive(false);
    if (!playerEntity_)
        return Log::Error("{}: no template for the character {}.", object().path(), EnumName(characterId));

    // Listeners get a character that is already in the squad and has its costume name and
    // controller id, but not yet its minimap object.
    PlayerSpawnedEvent(*playerEntity_);
    if (!minimapObject) return;

    minimapObject->object().SetParent(playerEntity_->object());
    minimapObject->object().SetLocalPose(kZero, kIdentity, kOne);
}

Ref<PlayerEntity> PlayerSpawner::SpawnPlayer(CharacterId characterId, Vec3 position, Quat rotation,
                                             const PlayerSpawnOptions& options) {
    const Ref<SceneObject> original = PlayerInfoManager::LoadPlayerTemplate(characterId);
    return original ? SpawnPlayer(original->Get<PlayerEntity>(), position, rotation, options) : nullptr;
}

Ref<PlayerEntity> PlayerSpawner::SpawnPlayer(const Ref<PlayerEntity>& playerTemplate, Vec3 position, Quat rotation,
                                             const PlayerSpawnOptions& options) {
    if (!playerTemplate) return nullptr;

    // The offset is added along the world axes, whatever the rotation: position (10, 0, 0) with
    // offset (0, 1, 0) gives (10, 1, 0).
    if (options.applySpawnPositionOffset) position += playerTemplate->spawnPositionOffset();
    const Ref<PlayerEntity> player = Instantiate(playerTemplate, position, rotation);

    const Ref<GameData> gameData = GameDataManager::gameData();
    // The id comes from the character itself, since a spawner with a template may leave its own id
    // undefined.
    if (gameData && options.recordDebutPlayer) gameData->AddDebutCharacter(player->characterId);
    PlayerCharactersManager::instance()->AddPlayer(player, options.order);

    if (const Ref<PlayerCostumeController> costume = player->playerCostumeController) {
        // Has to be set before the costume controller's first frame, when the initial model is put
        // on.
        costume->initialSelectedModelName =
            options.costumeName ? *options.costumeName : SavedCostumeOf(player->characterId);
    }
    player->controllerId = options.controllerId;
    return player;
}

}  // namespace kova
