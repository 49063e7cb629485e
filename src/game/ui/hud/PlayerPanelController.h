#pragma once

#include <map>

#include "game/framework/Singleton.h"

namespace kova {

class PlayerEntity;
class PlayerStatsPanelController;

/// The HUD's column of squad portraits. The selected member's stands first, and tapping another switches to it.
class PlayerPanelController : public Singleton<PlayerPanelController> {
public:
    static void Describe(TypeBuilder<PlayerPanelController>& type);

    Ref<SceneObject> content;
    Ref<PlayerStatsPanelController> playerStatsPanelTemplate;
    std::vector<Ref<SceneObject>> playerStatsPanelPositioner;  ///< One for each place in the column.
    float inactiveStatsPanelScale = 0.8f;
    bool cannotSwitchPlayer = false;

    void ToggleActive(bool active);

    void AddPlayerStatsPanel(Ref<PlayerEntity> playerEntity);
    void RemovePlayerStatsPanel(Ref<PlayerEntity> playerEntity);
    void SwapPlayerStatsPanel(Ref<PlayerEntity> currentEntity, Ref<PlayerEntity> otherEntity);
    void TogglePlayerStatsPanel(Ref<PlayerEntity> playerEntity, bool active);

    /// Moves a panel to the front, and switches the squad to its character.
    void SetActivePlayerStatsPanel(Ref<PlayerEntity> playerEntity);
    void SetActivePlayerStatsPanel(Ref<PlayerStatsPanelController> panel);
    Ref<PlayerStatsPanelController> GetActivePlayerStatsPanel() const;
    Ref<PlayerStatsPanelController> GetPlayerStatsPanel(Ref<PlayerEntity> playerEntity) const;

    /// Flashes the energy bar, if that character's panel is the first.
    void DisplayEnergyInsufficientIndicatorForActivePlayer(Ref<PlayerEntity> playerEntity);
    void OnStatsPanelClick(Ref<PlayerStatsPanelController> panel);

private:
    void PlacePanels();

    std::vector<Ref<PlayerStatsPanelController>> playerStatsPanels_;
    std::vector<Ref<PlayerEntity>>
        joined_;  ///< In the order they first joined: one who leaves and comes back keeps his key.
};

}  // namespace kova
