#pragma once

#include "game/data/Ids.h"
#include "game/framework/ProjectConstants.h"

namespace kova {

class Sprite;

/// One arena of the list: what the menu calls it, what it costs and whom it lets in.
struct ArenaInfo {
    static void Describe(TypeBuilder<ArenaInfo>& type);

    static constexpr int DefaultEntranceFee = 1000;

    ArenaId arenaId = ArenaId::HexZone;
    std::string name;
    int entranceFee = DefaultEntranceFee;  ///< Crons.
    std::vector<CharacterId> selectableCharacterIds;

    bool CanEnter() const;
    /// Those of `selectableCharacterIds` whom the story has introduced, in their order.
    std::vector<CharacterId> GetSelectableAndAvailableCharacterIds() const;
};

/// The arenas, loaded once, and the pictures named after them and their fighters.
class ArenaInfoManager {
public:
    static constexpr char ArenaInfoListInResources[] = "Arena/Data/ArenaInfoList";
    static constexpr const char* PlayerPortraitDirectoryInResources = ProjectConstants::Paths::ARENA_PORTRAITS;
    static constexpr char PlayerPortraitPrefix[] = "Portrait_";
    static constexpr const char* ArenaPreviewImageDirectoryInResources = ProjectConstants::Paths::ARENA_PREVIEWS;
    static constexpr char ArenaPreviewImagePrefix[] = "ArenaPreview_";
    static constexpr const char* CharacterSelectionImageDirectoryInResources =
        ProjectConstants::Paths::ARENA_CHARACTER_SELECTION;
    static constexpr char CharacterSelectionImagePrefix[] = "CharacterSelection_";

    /// Empty when the list could not be read.
    static const std::vector<std::shared_ptr<ArenaInfo>>& arenaInfoList();
    static std::shared_ptr<ArenaInfo> GetArenaInfo(ArenaId arenaId);

    static Asset<Sprite> LoadPlayerPortrait(CharacterId characterId);
    static Asset<Sprite> LoadArenaPreviewImage(ArenaId arenaId);
    static Asset<Sprite> LoadCharacterSelectionImage(CharacterId characterId);
};

}  // namespace kova
