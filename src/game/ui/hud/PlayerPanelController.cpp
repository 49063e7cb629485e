/*
 * Keeps the squad's portrait panels in an ordered list whose first entry is the selected member.
 * Adding, removing or selecting changes that list and then lays out the panels again by index. A
 * tap goes through the pause check to the selection, which reorders the panels before telling the
 * squad manager to switch. Number keys follow a separate join order, so they do not change with
 * the layout.
 */
#include "game/ui/hud/PlayerPanelController.h"

#include "engine/ui/Control.h"
#include "game/data/run/GameManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/ui/hud/Meters.h"
#include "game/ui/hud/PlayerStatsPanelController.h"

namespace kova {

KOVA_TYPE(PlayerPanelController, Component) {
    KOVA_FIELDS(content, playerStatsPanelTemplate, playerStatsPanelPositioner, inactiveStatsPanelScale,
                cannotSwitchPlayer);
    KOVA_METHODS(ToggleActive);
}

void PlayerPanelController::ToggleActive(bool active) { content->SetActive(active); }

void PlayerPanelController::AddPlayerStatsPanel(Ref<PlayerEntity> playerEntity) {
    const auto panel = Instantiate(playerStatsPanelTemplate, {.parent = content});
    panel->Initialize(playerEntity);
    auto joined = std::ranges::find(joined_, playerEntity);
    // Entries are not removed when a member leaves. If A, B and C joined in turn and B comes back,
    // B is found at index 1 and gets key 2 again.
    if (joined == joined_.end()) joined = joined_.insert(joined, playerEntity);
    panel->AssignKey(int(joined - joined_.begin()));
    panel->button->onClick.Subscribe(this, [this, panel] { OnStatsPanelClick(panel); });
    playerStatsPanels_.push_back(panel);
    PlacePanels();
}

void PlayerPanelController::RemovePlayerStatsPanel(Ref<PlayerEntity> playerEntity) {
    const auto panel = GetPlayerStatsPanel(playerEntity);
    if (!panel) return;

    std::erase(playerStatsPanels_, panel);
    panel->object().Destroy();
    PlacePanels();
}

void PlayerPanelController::SwapPlayerStatsPanel(Ref<PlayerEntity> currentEntity, Ref<PlayerEntity> otherEntity) {
    // The panel is reused, so its place, key and click handler stay as they are.
    if (const auto panel = GetPlayerStatsPanel(currentEntity)) panel->Initialize(otherEntity);
}

void PlayerPanelController::TogglePlayerStatsPanel(Ref<PlayerEntity> playerEntity, bool active) {
    if (const auto panel = GetPlayerStatsPanel(playerEntity)) panel->object().SetActive(active);
}

void PlayerPanelController::SetActivePlayerStatsPanel(Ref<PlayerEntity> playerEntity) {
    SetActivePlayerStatsPanel(GetPlayerStatsPanel(playerEntity));
}

void PlayerPanelController::SetActivePlayerStatsPanel(Ref<PlayerStatsPanelController> panel) {
    const auto place = std::ranges::find(playerStatsPanels_, panel);
    // A character without a panel arrives as null, matches nothing and ends here, as does the one
    // already in front.
    if (cannotSwitchPlayer || place == playerStatsPanels_.begin() || place == playerStatsPanels_.end()) return;

    // Only two panels trade places: choosing C in A, B, C gives C, B, A.
    std::iter_swap(playerStatsPanels_.begin(), place);
    PlacePanels();
    PlayerCharactersManager::instance()->SwitchPlayer(panel->playerEntity());
}

Ref<PlayerStatsPanelController> PlayerPanelController::GetActivePlayerStatsPanel() const {
    return playerStatsPanels_.empty() ? nullptr : playerStatsPanels_.front();
}

Ref<PlayerStatsPanelController> PlayerPanelController::GetPlayerStatsPanel(Ref<PlayerEntity> playerEntity) const {
    for (const auto& panel : playerStatsPanels_) {
        if (panel->playerEntity() == playerEntity) return panel;
    }
    return nullptr;
}

void PlayerPanelController::DisplayEnergyInsufficientIndicatorForActivePlayer(Ref<PlayerEntity> playerEntity) {
    const auto panel = GetActivePlayerStatsPanel();
    if (panel && panel->playerEntity() == playerEntity) panel->sliderEnergy->DisplayEnergyInsufficientIndicator();
}

void PlayerPanelController::OnStatsPanelClick(Ref<PlayerStatsPanelController> panel) {
    if (!GameManager::instance()->isPaused()) SetActivePlayerStatsPanel(panel);
}

void PlayerPanelController::PlacePanels() {
    // Needs a positioner for each panel, as `at` throws past the end. Panels switched off by
    // TogglePlayerStatsPanel still take up a place.
    for (std::size_t i = 0; i < playerStatsPanels_.size(); ++i) {
        SceneObject& panel = playerStatsPanels_[i]->object();
        panel.Get<UIRect>()->SetAnchoredPosition(Vec2(playerStatsPanelPositioner.at(i)->localPosition()));
        panel.SetLocalScale(Vec3(i == 0 ? 1 : inactiveStatsPanelScale));
    }
}

}  // namespace kova
