#pragma once

#include "game/ui/hub/GameModesPanelController.h"
#include "game/ui/lists/SelectableList.h"

namespace kova {

class Label;
class LevelInfoPanelController;
struct ExclusiveEventInfo;

/// What a row of an event's list shows.
struct ExclusiveEventRowData {
    std::shared_ptr<ExclusiveEventInfo> info;
    int level = 0;  ///< From 1.
};

/// One level of an event: its title and details once the level before it is won, a lock until then.
class ExclusiveEventListItem : public SelectableRow {
public:
    static void Describe(TypeBuilder<ExclusiveEventListItem>& type);

    enum class State { Ready, Completed, NotAvailable };

    Ref<SceneObject> contentReady;
    Ref<SceneObject> contentNotAvailable;
    Ref<SceneObject> completedIndicator;
    Ref<Label> missionTitleText;
    Ref<Label> missionDetailsText;
    Ref<SceneObject> progressPanel;
    Ref<Image> background;
    Color backgroundColor_Ready;  ///< Each is white until the content says otherwise.
    Color backgroundColor_Completed;
    Color backgroundColor_NotAvailable;

    const std::shared_ptr<ExclusiveEventInfo>& exclusiveEventInfo() const { return exclusiveEventInfo_; }
    State currentState() const { return currentState_; }
    int level() const { return level_; }
    bool isLocked() const { return !interactable(); }
    void SetIsLocked(bool isLocked);
    bool isCompleted() const { return isCompleted_; }
    void SetIsCompleted(bool isCompleted);

    void Initialize(ExclusiveEventRowData data);
    void UpdateContent() override;

private:
    std::shared_ptr<ExclusiveEventInfo> exclusiveEventInfo_;
    State currentState_ = State::NotAvailable;
    int level_ = 0;
    bool isCompleted_ = false;
};

/// The levels of one event, in a scrolling column, each opening once the one before it is won.
class ExclusiveEventListController : public SelectableList<ExclusiveEventListItem> {
public:
    static void Describe(TypeBuilder<ExclusiveEventListController>& type);

    Event<int> LevelSelectedEvent;  ///< The level's number, from 1.

    void GenerateLevelList(const std::vector<std::shared_ptr<ExclusiveEventInfo>>& eventInfos);

protected:
    void OnListItemSelected() override;
};

/// An event's view in the hub: its levels, and for the one tapped its scene, or first its briefing.
class ExclusiveEventPanelController : public GameModeViewController {
public:
    static void Describe(TypeBuilder<ExclusiveEventPanelController>& type);

    Ref<ExclusiveEventListController> exclusiveEventListController;
    Ref<LevelInfoPanelController> levelInfoPanelController;

    int selectedLevel() const { return selectedLevel_; }
    ExclusiveEventNames currentEventName() const { return currentEventName_; }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ActivateView() override;
    void OnLevelSelected(int level);
    void ProcessLevelSceneLoad();

    int selectedLevel_ = 1;
    ExclusiveEventNames currentEventName_ = ExclusiveEventNames::Undefined;
    std::vector<std::shared_ptr<ExclusiveEventInfo>> currentEventInfos_;
    const GameModeData_ExclusiveEventMode* exclusiveEventData_ = nullptr;
};

}  // namespace kova
