#pragma once

#include "engine/scene/Component.h"
#include "game/data/Ids.h"

namespace kova {

class MinimapObject;
class PlayerEntity;

/// How a character joins the squad.
struct PlayerSpawnOptions {
    int order = 0;
    bool applySpawnPositionOffset = false;
    std::optional<std::string> costumeName;  ///< In place of the saved costume; empty for the template's own.
    bool recordDebutPlayer = true;
    std::string controllerId;
};

/// Puts one character into the level and the squad, then deactivates itself.
class PlayerSpawner : public Component {
public:
    static void Describe(TypeBuilder<PlayerSpawner>& type);

    Event<PlayerEntity&> PlayerSpawnedEvent;

    CharacterId characterId = CharacterId::Undefined;  ///< Used when there is no `playerTemplate`.
    Ref<PlayerEntity> playerTemplate;
    int order = 0;  ///< Its place in the squad; no two may be the same.
    bool spawnOnCreate = true;
    bool applySpawnPositionOffset = false;
    bool overrideInitialPlayerCostume = false;
    std::string initialPlayerCostumeName;
    std::string controllerId;
    bool recordDebutPlayer = true;
    Ref<MinimapObject> minimapObject;  ///< Moves onto the character.

    Ref<PlayerEntity> playerEntity() const { return playerEntity_; }

    void SpawnPlayer();

    // Both give none when there is no template.
    static Ref<PlayerEntity> SpawnPlayer(const Ref<PlayerEntity>& playerTemplate, Vec3 position, Quat rotation,
                                         const PlayerSpawnOptions& options = {});
    static Ref<PlayerEntity> SpawnPlayer(CharacterId characterId, Vec3 position, Quat rotation,
                                         const PlayerSpawnOptions& options = {});

protected:
    void OnCreate() override;

private:
    Ref<PlayerEntity> playerEntity_;
};

}  // namespace kova
