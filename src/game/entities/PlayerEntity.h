#pragma once

#include "game/data/Ids.h"
#include "game/entities/ControllableEntity.h"

namespace kova {

class PlayerActionController;
class PlayerAnimatorController;
class PlayerCharacterController;
class PlayerCostumeController;
class Sprite;

/// A playable character. Its hit points and weapon level come from the save data.
class PlayerEntity : public ControllableEntity {
public:
    static void Describe(TypeBuilder<PlayerEntity>& type);

    CharacterId characterId = CharacterId::Undefined;
    Ref<PlayerCostumeController> playerCostumeController;
    bool useCustomCharacterIcon = false;
    Asset<Sprite> customCharacterIconSprite;
    bool shouldApplySavedStatsOnCreate = true;

    // Each is none when that controller is of another kind.
    Ref<PlayerCharacterController> playerCharacterController() const;
    Ref<PlayerActionController> playerActionController() const;
    Ref<PlayerAnimatorController> playerAnimatorController() const;

    void ApplySavedStats();

protected:
    void OnCreate() override;
};

}  // namespace kova
