/*
 * Fills the arena's view in the hub and leads to the entrance dialog. The mode panel takes the
 * first arena of the list and passes it to the tabs, to the name and picture, and to the fighter
 * choice. When the player asks to enter, it reads the fighter back from the choice panel and gives
 * the dialog both. Selecting an arena again refills the panels but leaves the open tab as it is.
 */
#include "game/ui/arena/ArenaMenus.h"

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/modes/arena/ArenaInfoManager.h"
#include "game/ui/arena/ArenaEntranceDialogController.h"
#include "game/ui/ranking/RankingPanels.h"

namespace kova {

KOVA_PLAIN_TYPE(ArenaInfoPanelController, ArenaFiguresView);

void ArenaInfoPanelController::Initialize(const ArenaRecord& arenaRecord) {
    arenaRecord_ = arenaRecord;
    SetClearedRound(arenaRecord.clearedRound);
    SetTimeUsed(arenaRecord.timeUsed);
    SetScore(arenaRecord.score);
    // Level and experience come from the save and not from the record, so they are current however
    // old the record is.
    PlayerLevelStats& player = GameDataManager::gameData()->playerLevelStats();
    SetLevel(player.level());
    SetExpProgress(player.GetExpProgressToNextLevel());
}

KOVA_TYPE(ArenaMenuToggleTag, Component) { KOVA_FIELDS(targetViewController); }

KOVA_TYPE(ArenaMenuPanelController, Component) {
    KOVA_FIELDS(arenaInfoPanelController, arenaRankingPanelController, viewControllers, initialSelectedToggle);
    KOVA_METHODS(OnMenuToggle);
}

void ArenaMenuPanelController::Initialize(const ArenaInfo& arenaInfo) {
    const std::shared_ptr<ArenaRecord> saved = GameDataManager::gameData()->GetArenaRecord(arenaInfo.arenaId);
    // An arena without a saved record gets a fresh one with just its id set, so the panel has
    // something to show.
    arenaInfoPanelController->Initialize(saved ? *saved : ArenaRecord{.arenaId = arenaInfo.arenaId});
    arenaRankingPanelController->Initialize(arenaInfo.arenaId);
    if (!isInitialized_) {
        initialSelectedToggle->SetIsOn(true);
        // Called directly, so the first page opens without relying on a callback from SetIsOn. The
        // toggle has to be on by now, or the handler would return at once.
        OnMenuToggle(*initialSelectedToggle);
    }
    isInitialized_ = true;
}

void ArenaMenuPanelController::OnMenuToggle(Toggle& sender) {
    // A toggle that has gone off opens nothing; the one that came on in its place does the
    // switching.
    if (!sender.isOn()) return;
    if (const Ref<ArenaMenuToggleTag> tag = sender.Get<ArenaMenuToggleTag>()) Switch(tag->targetViewController);
}

void ArenaMenuPanelController::Switch(const Ref<UIViewController>& targetViewController) {
    for (const Ref<UIViewController>& page : viewControllers) {
        // The target is left out, so choosing the tab that is already open does not close its
        // page.
        if (page && page != targetViewController) page->CloseImmediately();
    }
    targetViewController->Show();
}

KOVA_TYPE(ArenaSelectionPanelController, Component) { KOVA_FIELDS(textArenaName, imageArenaPreview); }

void ArenaSelectionPanelController::Initialize(std::shared_ptr<ArenaInfo> arenaInfo) {
    arenaInfo_ = std::move(arenaInfo);
    textArenaName->SetText(LocalizationManager::Localize(arenaInfo_->name));
    imageArenaPreview->SetSprite(ArenaInfoManager::LoadArenaPreviewImage(arenaInfo_->arenaId));
}

KOVA_TYPE(ArenaCharacterSelectionPanelController, Component) {
    KOVA_FIELDS(imageSelection, buttonPrevious, buttonNext);
    KOVA_METHODS(SelectNextCharacter, SelectPreviousCharacter);
}

CharacterId ArenaCharacterSelectionPanelController::selectedCharacterId() const {
    // The index is 0 even when the list is empty, so the list must be checked before it is read.
    return selectableCharacterIds_.empty() ? CharacterId::Undefined : selectableCharacterIds_[selectedIndex_];
}

void ArenaCharacterSelectionPanelController::Initialize(std::shared_ptr<ArenaInfo> arenaInfo) {
    arenaInfo_ = std::move(arenaInfo);
    selectableCharacterIds_ = arenaInfo_->GetSelectableAndAvailableCharacterIds();
    // With one fighter or none there is nothing to step to, and both arrows are hidden.
    const bool canChoose = selectableCharacterIds_.size() >= 2;
    buttonPrevious->object().SetActive(canChoose);
    buttonNext->object().SetActive(canChoose);
    // Reset before the early return, so an index from a longer list does not outlive that list.
    selectedIndex_ = 0;
    if (selectableCharacterIds_.empty()) {
        imageSelection->SetSprite(nullptr);
        return;
    }
    SelectCharacter(0);
}

// The index must lie within the list. The arrow handlers wrap theirs before they call this.
void ArenaCharacterSelectionPanelController::SelectCharacter(int index) {
    if (selectableCharacterIds_.empty()) return;
    selectedIndex_ = index;
    imageSelection->SetSprite(ArenaInfoManager::LoadCharacterSelectionImage(selectedCharacterId()));
}

void ArenaCharacterSelectionPanelController::SelectNextCharacter() {
    const int count = int(selectableCharacterIds_.size());
    // Wraps at the end: with 3 fighters, index 2 leads to (2 + 1) % 3 = 0. The check on count
    // keeps the remainder from dividing by zero.
    if (count > 0) SelectCharacter((selectedIndex_ + 1) % count);
}

void ArenaCharacterSelectionPanelController::SelectPreviousCharacter() {
    const int count = int(selectableCharacterIds_.size());
    // Adding count keeps the left side from going negative, since % in C++ takes the sign of its
    // left operand. From index 0 of 3 this gives (0 - 1 + 3) % 3 = 2, where -1 % 3 would be -1.
    if (count > 0) SelectCharacter((selectedIndex_ - 1 + count) % count);
}

KOVA_TYPE(ArenaModePanelController, GameModeViewController) {
    KOVA_FIELDS(arenaMenuPanelController, arenaSelectionPanelController, arenaCharacterSelectionPanelController,
                arenaEntranceDialogController);
    KOVA_METHODS(PromptEnterArena);
}

void ArenaModePanelController::OnFirstFrame() {
    const auto& arenas = ArenaInfoManager::arenaInfoList();
    SelectArena(arenas.empty() ? nullptr : arenas.front());
}

void ArenaModePanelController::SelectArena(std::shared_ptr<ArenaInfo> arenaInfo) {
    // Stored before the null check, so selecting no arena also stops PromptEnterArena.
    arenaInfo_ = std::move(arenaInfo);
    if (!arenaInfo_) return;
    arenaMenuPanelController->Initialize(*arenaInfo_);
    arenaSelectionPanelController->Initialize(arenaInfo_);
    arenaCharacterSelectionPanelController->Initialize(arenaInfo_);
}

void ArenaModePanelController::PromptEnterArena() {
    const CharacterId characterId = arenaCharacterSelectionPanelController->selectedCharacterId();
    if (!arenaInfo_ || characterId == CharacterId::Undefined) return;
    arenaEntranceDialogController->Show(arenaInfo_, characterId);
}

}  // namespace kova
