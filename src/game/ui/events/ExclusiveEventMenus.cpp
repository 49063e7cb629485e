/*
 * Lists an event's levels and leads from the selected one to its scene. Activating the panel
 * points the shared event manager at the event and builds a row for each level. A row works out
 * its state from the saved records of its own level and the one before. Selecting a row raises an
 * event that the panel listens to while active; the panel then loads the scene or first opens the
 * info panel. The manager must be set to the event before rows are built, because they look up the
 * previous level through it.
 */
#include "game/ui/events/ExclusiveEventMenus.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/modes/events/ExclusiveEvents.h"
#include "game/ui/hub/LevelInfoPanelController.h"

namespace kova {

KOVA_ENUM(ExclusiveEventListItem::State, Ready, Completed, NotAvailable);

KOVA_TYPE(ExclusiveEventListItem, SelectableRow) {
    KOVA_FIELDS(contentReady, contentNotAvailable, completedIndicator, missionTitleText, missionDetailsText,
                progressPanel, background, backgroundColor_Ready, backgroundColor_Completed,
                backgroundColor_NotAvailable);
}

KOVA_TYPE(ExclusiveEventListController, RowColumn) {}

KOVA_TYPE(ExclusiveEventPanelController, GameModeViewController) {
    KOVA_FIELDS(exclusiveEventListController, levelInfoPanelController);
}

void ExclusiveEventListItem::Initialize(ExclusiveEventRowData data) {
    exclusiveEventInfo_ = std::move(data.info);
    level_ = data.level;
    object().SetName(fmt::format("Level{}", level_));

    GameData& save = *GameDataManager::gameData();
    const auto own = exclusiveEventInfo_ ? save.GetExclusiveEventRecord(exclusiveEventInfo_->id) : nullptr;
    if (level_ <= 1) {
        // The first level is open from the start, and looks only at its own record: an event whose levels carry
        // no numbers has no "<event>_1" to look up.
        currentState_ = own && own->isCompleted ? State::Completed : State::Ready;
    } else {
        // Level 3 opens only when level 2 has a completed record. A previous level with no info or
        // no record counts as not won.
        const auto previousInfo = ExclusiveEventInfoManager::GetEventInfo(level_ - 1, true);
        const auto previous = previousInfo ? save.GetExclusiveEventRecord(previousInfo->id) : nullptr;
        if (previous && previous->isCompleted) {
            currentState_ = own && own->isCompleted ? State::Completed : State::Ready;
        } else {
            currentState_ = State::NotAvailable;
        }
    }
    // Indexed by the state's numeric value, so the order here must follow the enum: Ready is 0,
    // Completed 1, NotAvailable 2. A state added to the enum needs a color here too.
    static constexpr std::array kColors = {&ExclusiveEventListItem::backgroundColor_Ready,
                                           &ExclusiveEventListItem::backgroundColor_Completed,
                                           &ExclusiveEventListItem::backgroundColor_NotAvailable};
    background->SetColor(this->*kColors[int(currentState_)]);
    UpdateContent();
}

void ExclusiveEventListItem::UpdateContent() {
    // A row without info is locked even if its state is Ready, since the texts below are read from
    // that info.
    if (currentState_ == State::NotAvailable || !exclusiveEventInfo_) return SetIsLocked(true);

    SetIsLocked(false);
    missionTitleText->SetText(exclusiveEventInfo_->missionTitle);
    missionDetailsText->SetText(exclusiveEventInfo_->missionDetails);
    const auto record = GameDataManager::gameData()->GetExclusiveEventRecord(exclusiveEventInfo_->id);
    if (!record) {
        SetIsCompleted(false);
    } else if (record->isCompleted) {
        SetIsCompleted(true);
    }
}

void ExclusiveEventListItem::SetIsLocked(bool isLocked) {
    // The lock has no field of its own: isLocked() reads it back from whether the row is
    // interactable.
    SetInteractable(!isLocked);
    contentReady->SetActive(!isLocked);
    contentNotAvailable->SetActive(isLocked);
}

void ExclusiveEventListItem::SetIsCompleted(bool isCompleted) {
    isCompleted_ = isCompleted;
    completedIndicator->SetActive(isCompleted);
    // The progress panel and the completed mark exclude each other.
    progressPanel->SetActive(!isCompleted);
}

void ExclusiveEventListController::GenerateLevelList(
    const std::vector<std::shared_ptr<ExclusiveEventInfo>>& eventInfos) {
    // The panel calls this again when it opens for another event, so the old event's rows have to
    // go first.
    ClearListItems();
    // A level's number is its place in the list plus one, so the infos must come in level order.
    // The first entry, at index 0, becomes level 1.
    for (int i = 0; i < std::ssize(eventInfos); ++i) AddRow(ExclusiveEventRowData{eventInfos[i], i + 1});
    TransitionListItems();
    Start(ResetScrollerAfterStep());
}

void ExclusiveEventListController::OnListItemSelected() {
    SelectableList::OnListItemSelected();
    LevelSelectedEvent(selectedListItem()->level());
}

void ExclusiveEventPanelController::OnActivated() {
    if (exclusiveEventListController)
        exclusiveEventListController->LevelSelectedEvent.Subscribe(this,
                                                                   &ExclusiveEventPanelController::OnLevelSelected);
}

void ExclusiveEventPanelController::OnDeactivated() {
    // Undoes the subscription made in OnActivated, so a view that is opened again does not get
    // each selection twice.
    if (exclusiveEventListController) exclusiveEventListController->LevelSelectedEvent.UnsubscribeAll(this);
}

void ExclusiveEventPanelController::ActivateView() {
    GameModeViewController::ActivateView();

    // The cast gives null for data of another mode. The result is a plain pointer into
    // gameModeData, which must stay alive as long as it is used.
    exclusiveEventData_ = dynamic_cast<const GameModeData_ExclusiveEventMode*>(gameModeData.get());
    if (!exclusiveEventData_) {
        Log::Error("The exclusive-event view opened for an entry that is no event");
        return;
    }
    // Done before the early return below, so the shared manager is set to this event on each
    // activation, even when the rows are kept.
    ExclusiveEventInfoManager::Initialize(EnumName(exclusiveEventData_->eventName));
    // The same event keeps the rows it has; only a change of event builds the list anew.
    if (currentEventName_ == exclusiveEventData_->eventName) return;

    currentEventName_ = exclusiveEventData_->eventName;
    currentEventInfos_ = ExclusiveEventInfoManager::GetEventList();
    exclusiveEventListController->GenerateLevelList(currentEventInfos_);
}

void ExclusiveEventPanelController::OnLevelSelected(int level) {
    // The scene manager drops a second change while one runs; the level chosen must not change under it either.
    if (GameSceneManager::IsTransitioning()) return;

    selectedLevel_ = level;
    *ExclusiveEventInfoManager::selectedLevel = level;
    *ExclusiveEventInfoManager::useDebugMode = false;
    // The level must be stored by now, because the scene's name is derived from selectedLevel_.
    ProcessLevelSceneLoad();
}

void ExclusiveEventPanelController::ProcessLevelSceneLoad() {
    if (!exclusiveEventData_) return;

    const std::string scene = exclusiveEventData_->SceneName(selectedLevel_);
    // Only level 1 can go by way of the info panel, and only if the event asks for it and the
    // panel is set. The panel is given the scene's name, and no load is started here. Level 2 goes
    // straight to its scene.
    if (selectedLevel_ == 1 && exclusiveEventData_->showInfoPanelOnFirstLevel && levelInfoPanelController) {
        levelInfoPanelController->Show(exclusiveEventData_->eventInfoNumber, scene);
        return;
    }
    GameSceneManager::GoToScene(scene);
}

}  // namespace kova
