#pragma once

#include "game/data/design/RankedMissionInfoManager.h"
#include "game/ui/lists/SelectableList.h"

namespace kova {

class Label;
class RankedMissionCharacterSelectionPanelController;
class RankedMissionRewardPanelController;
struct RankedMissionRecord;

/// What a row of the ranked list shows.
struct RankedMissionRowData {
    std::shared_ptr<RankedMissionInfo> info;
    int level = 0;  ///< Within the rank.
    int rank = 0;
};

/// One mission of a rank: its title, details and how far the player has got, or a lock above the player's rank.
class RankedMissionListItem : public SelectableRow {
public:
    static void Describe(TypeBuilder<RankedMissionListItem>& type);

    enum class State { Ready, Completed, NotAvailable };

    Ref<SceneObject> contentReady;
    Ref<SceneObject> contentNotAvailable;
    Ref<SceneObject> completedIndicator;
    Ref<SceneObject> iconDownload;
    Ref<Label> missionTitleText;
    Ref<Label> missionDetailsText;
    Ref<Label> clearRequirementText;
    Ref<Label> currentProgressText;
    Ref<SceneObject> progressPanel;
    Ref<Image> background;
    Color backgroundColor_Ready;
    Color backgroundColor_Completed;
    Color backgroundColor_NotAvailable;

    const std::shared_ptr<RankedMissionInfo>& rankedMissionInfo() const { return rankedMissionInfo_; }
    const std::vector<CharacterId>& playableCharactersForMission() const { return playableCharacters_; }
    State currentState() const { return currentState_; }
    int level() const { return level_; }
    int missionRank() const { return missionRank_; }
    bool isLocked() const { return !interactable(); }
    void SetIsLocked(bool isLocked);
    bool isCompleted() const { return isCompleted_; }
    void SetIsCompleted(bool isCompleted);
    bool shouldDownload() const { return iconDownload->isActive(); }
    void SetShouldDownload(bool shouldDownload) { iconDownload->SetActive(shouldDownload); }

    void Initialize(RankedMissionRowData data);
    void UpdateContent() override;
    void UpdateDownloadState();

    /// How far a mission that is not yet completed has got, as the row writes it; empty for a time attack.
    static std::string ProgressText(const RankedMissionInfo& info, const RankedMissionRecord* record);

private:
    std::shared_ptr<RankedMissionInfo> rankedMissionInfo_;
    std::vector<CharacterId> playableCharacters_;
    State currentState_ = State::NotAvailable;
    int level_ = 0;
    int missionRank_ = 0;
    bool isCompleted_ = false;
};

/// The ten missions of the rank chosen, in a scrolling column.
class RankedMissionListController : public SelectableList<RankedMissionListItem> {
public:
    static void Describe(TypeBuilder<RankedMissionListController>& type);

    Event<int, int> LevelSelectedEvent;  ///< The mission's number and its rank.

    Ref<RankedMissionCharacterSelectionPanelController> rankedMissionCharacterSelectionPanelController;
    Ref<RankedMissionRewardPanelController> rankedMissionRewardPanelController;

    void GenerateLevelList(const RankedMissionsByRanking& rankedMissionsByRanking);
    void RefreshListItemsDownloadState();

protected:
    void OnListItemSelected() override;
};

}  // namespace kova
