/*
 * Shows an arena's entrance fee, enables the start button if the arena can be entered, and on
 * confirmation takes the fee and changes scene. Show stores the arena and the fighter that
 * EnterArena works with, so until it has run with an arena, EnterArena does nothing.
 */
#include "game/ui/arena/ArenaEntranceDialogController.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/modes/arena/ArenaInfoManager.h"
#include "game/modes/arena/ArenaLevelData.h"
#include "game/ui/hud/CronPanelController.h"

namespace kova {

KOVA_TYPE(ArenaEntranceDialogController, UIViewController) {
    KOVA_FIELDS(playerCronPanelController, textEntranceFee, buttonStart);
    KOVA_METHODS(EnterArena);
}

void ArenaEntranceDialogController::Show(std::shared_ptr<ArenaInfo> arenaInfo, CharacterId characterId) {
    if (!arenaInfo) return;
    // Asked before the dialog opens itself below, so the currency panel comes up only if the
    // dialog can. Close mirrors this.
    if (CanShowView() && playerCronPanelController) playerCronPanelController->Show();
    arenaInfo_ = std::move(arenaInfo);
    characterId_ = characterId;
    textEntranceFee->SetText(GameData::GetFormattedCurrencyWithUnit(arenaInfo_->entranceFee));
    buttonStart->SetInteractable(arenaInfo_->CanEnter());
    Show();
}

void ArenaEntranceDialogController::Close() {
    if (CanCloseView() && playerCronPanelController) playerCronPanelController->Close();
    UIViewController::Close();
}

void ArenaEntranceDialogController::EnterArena() {
    if (!arenaInfo_ || GameSceneManager::IsTransitioning()) return;

    GameDataManager::gameData()->SubstractCurrency(arenaInfo_->entranceFee);
    if (playerCronPanelController) playerCronPanelController->UpdateCronCount();
    // Hands over the arena and the fighter before the scene change is requested.
    ArenaLevelDataManager::SetEntranceInfo(arenaInfo_->arenaId, characterId_);
    GameSceneManager::GoToScene(ProjectConstants::Scenes::ARENA);
}

}  // namespace kova
