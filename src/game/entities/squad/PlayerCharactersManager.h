#pragma once

#include <map>

#include "game/entities/PlayerEntity.h"
#include "game/framework/Singleton.h"

namespace kova {

/// The level's squad. Only the selected member obeys the controls; camera, pad and HUD follow the selection.
class PlayerCharactersManager : public Singleton<PlayerCharactersManager> {
public:
    static void Describe(TypeBuilder<PlayerCharactersManager>& type);

    Event<CharacterId> PlayerChangedEvent;  ///< Can be raised twice for one switch.

    float playerRespawnDelay = 1;
    float playerRespawnActivationDelay = 0.5f;

    /// The selected member of this level's squad; none when there is no squad either.
    static Ref<PlayerEntity> CurrentPlayer();

    Ref<PlayerEntity> selectedPlayer() const;
    std::vector<Ref<PlayerEntity>> players() const;  ///< By ascending order key.
    /// Also those who have left the squad, but not bodies that are swapped out.
    const std::vector<Ref<PlayerEntity>>& allPlayers() const { return allPlayers_; }
    Ref<PlayerEntity> GetPlayer(CharacterId characterId) const;
    Ref<PlayerEntity> GetSelectablePlayer(CharacterId characterId) const;

    void AddPlayer(Ref<PlayerEntity> player);             ///< As the last member.
    void AddPlayer(Ref<PlayerEntity> player, int order);  ///< A key that is taken is an error.
    void RemovePlayer(Ref<PlayerEntity> player);

    void SwitchPlayer(int index);
    void SwitchPlayer(CharacterId characterId);  ///< Does nothing for one who isn't in the squad.
    void SwitchPlayer(Ref<PlayerEntity> player);
    void SwitchNextControllableCharacter();
    void TogglePlayerControllability(Ref<PlayerEntity> player, bool canControl);

    /// Puts another body in a member's place, as for a disguise.
    void SwapEntity(Ref<PlayerEntity> currentEntity, Ref<PlayerEntity> otherEntity, bool preserveCurrentEntityStats);

    /// Brings back a character that has vanished, and then deals it the hazard's damage.
    void RespawnPlayer(Ref<PlayerEntity> player, int respawnDamage);
    Routine RespawningPlayer(Ref<PlayerEntity> player, int respawnDamage);
    void RevivePlayer(Ref<PlayerEntity> player);
    Routine RevivingPlayer(Ref<PlayerEntity> player);
    void ReviveDeadPlayers();

protected:
    void OnFirstFrame() override;

private:
    int IndexOf(const Ref<PlayerEntity>& player) const;  ///< -1 for a non-member.
    void HandPadAndCameraTo(PlayerEntity& player);

    bool isInitialized_ = false;
    int selectedPlayerIndex_ = 0;
    std::map<int, Ref<PlayerEntity>> orderedPlayerList_;
    std::vector<Ref<PlayerEntity>> allPlayers_;
};

}  // namespace kova
