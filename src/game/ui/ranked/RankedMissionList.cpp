/*
 * Builds the rows of one rank's missions and works out what each row shows. GenerateLevelList
 * makes a row for each mission, and the row's Initialize settles its state from the mission, the
 * player's highest rank and the saved record before it fills in colour, texts and download mark. A
 * tap leaves through LevelSelectedEvent with the mission's number and rank. Download marks can be
 * refreshed later without rebuilding the rows.
 */
#include "game/ui/ranked/RankedMissionList.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameDataManager.h"
#include "game/services/bundles/GameBundleManager.h"
#include "game/ui/ranked/RankedMissionChoosers.h"

namespace kova {

KOVA_ENUM(RankedMissionListItem::State, Ready, Completed, NotAvailable);

KOVA_TYPE(RankedMissionListItem, SelectableRow) {
    KOVA_FIELDS(contentReady, contentNotAvailable, completedIndicator, iconDownload, missionTitleText,
                missionDetailsText, clearRequirementText, currentProgressText, progressPanel, background,
                backgroundColor_Ready, backgroundColor_Completed, backgroundColor_NotAvailable);
}

KOVA_TYPE(RankedMissionListController, RowColumn) {
    KOVA_FIELDS(rankedMissionCharacterSelectionPanelController, rankedMissionRewardPanelController);
}

void RankedMissionListItem::Initialize(RankedMissionRowData data) {
    rankedMissionInfo_ = std::move(data.info);
    level_ = data.level;
    missionRank_ = data.rank;
    playableCharacters_ = rankedMissionInfo_ ? rankedMissionInfo_->playableCharacter : std::vector<CharacterId>();
    object().SetName(fmt::format("Mission{}", level_));

    GameData& save = *GameDataManager::gameData();
    const auto record = rankedMissionInfo_ ? save.GetRankedMissionRecord(rankedMissionInfo_->id) : nullptr;
    // A row without mission data counts as locked, which lets UpdateContent use the data freely in
    // the other states. With a highest rank of 2, missions of ranks 1 and 2 are open and those of
    // rank 3 are locked.
    if (!rankedMissionInfo_ || RankedMissionInfoManager::GetHighestRankAchieved() < missionRank_) {
        currentState_ = State::NotAvailable;
    } else {
        // A mission without a record has not been completed, so it is Ready.
        currentState_ = record && record->isCompleted ? State::Completed : State::Ready;
    }
    // Indexed by the value of State, so the order here must follow the enum: Completed is 1 and
    // picks backgroundColor_Completed. A new state needs its colour at the same place.
    static constexpr std::array kColors = {&RankedMissionListItem::backgroundColor_Ready,
                                           &RankedMissionListItem::backgroundColor_Completed,
                                           &RankedMissionListItem::backgroundColor_NotAvailable};
    background->SetColor(this->*kColors[int(currentState_)]);
    UpdateContent();
    UpdateDownloadState();
}

void RankedMissionListItem::UpdateContent() {
    // Leaves before the mission data is read, because a locked row may have none.
    if (currentState_ == State::NotAvailable) return SetIsLocked(true);

    SetIsLocked(false);
    missionTitleText->SetText(rankedMissionInfo_->missionTitle);
    missionDetailsText->SetText(rankedMissionInfo_->missionDetails);
    const auto record = GameDataManager::gameData()->GetRankedMissionRecord(rankedMissionInfo_->id);
    SetIsCompleted(record && record->isCompleted);
    const std::string progress = ProgressText(*rankedMissionInfo_, record.get());
    currentProgressText->SetText(progress);
    // Has to follow SetIsCompleted, which switches the panel on for an unfinished mission and
    // would bring an empty one back.
    if (progress.empty()) progressPanel->SetActive(false);
}

std::string RankedMissionListItem::ProgressText(const RankedMissionInfo& info, const RankedMissionRecord* record) {
    const int score = record ? record->score : 0;
    switch (info.missionType) {
        case RankedMissionType::DeathCount: return fmt::format("{}/{}", score, info.clearRequirement);
        // A time is no share of anything.
        case RankedMissionType::TimeAttack: return "";
        default: {
            // Multiplied in 64 bits, as a score above about 21 million times 100 no longer fits in
            // 32. The division drops the fraction, so 199 of 200 reads "99 %" and 100 appears only
            // once the requirement is met. A requirement of 0 gives 0 instead of a division by
            // zero.
            const std::int64_t share =
                info.clearRequirement > 0 ? std::int64_t(score) * 100 / info.clearRequirement : 0;
            return fmt::format("{} %", std::clamp<std::int64_t>(share, 0, 100));
        }
    }
}

// Keeps no flag of its own: isLocked() reads the row's interactable state, which is set here.
void RankedMissionListItem::SetIsLocked(bool isLocked) {
    SetInteractable(!isLocked);
    contentReady->SetActive(!isLocked);
    contentNotAvailable->SetActive(isLocked);
}

void RankedMissionListItem::SetIsCompleted(bool isCompleted) {
    isCompleted_ = isCompleted;
    completedIndicator->SetActive(isCompleted);
    progressPanel->SetActive(!isCompleted);
}

// Needs only the rank and number, so it also works for a row without mission data. The mark is set
// when the scene bundle should be downloaded and the bundle information is present;
// shouldDownload() then reads it back from the icon.
void RankedMissionListItem::UpdateDownloadState() {
    const int rankedLevel = RankedMissionInfoManager::GetActualSelectedLevel(missionRank_, level_);
    const LevelSceneLoadInfo info = GameBundleManager::GetLevelSceneLoadInfo(rankedLevel, LevelSceneType::RankMission);
    SetShouldDownload(info.shouldDownloadSceneBundle() && info.downloadedBundleInfo.has_value());
}

void RankedMissionListController::GenerateLevelList(const RankedMissionsByRanking& rankedMissionsByRanking) {
    ClearListItems();
    const int rank = rankedMissionsByRanking.missionRank;
    // Missions are numbered from 1 within their rank, and GetMissionInfo takes that number, not a
    // position in the vector.
    for (int number = 1; number <= std::ssize(rankedMissionsByRanking.rankedMissionInfo); ++number)
        AddRow(RankedMissionRowData{RankedMissionInfoManager::GetMissionInfo(rank, number), number, rank});
    TransitionListItems();

    // Nothing is tapped yet, so the characters of mission 1 stand in, while the null mission
    // blanks the rewards.
    rankedMissionCharacterSelectionPanelController->Initialize(RankedMissionInfoManager::GetMissionInfo(rank, 1));
    rankedMissionRewardPanelController->Initialize(nullptr);
    Start(ResetScrollerAfterStep());
}

void RankedMissionListController::RefreshListItemsDownloadState() {
    for (const Ref<RankedMissionListItem>& row : listItems()) row->UpdateDownloadState();
}

void RankedMissionListController::OnListItemSelected() {
    SelectableList::OnListItemSelected();
    // The number goes first and the rank second. Both are ints, so a swap would compile, and the
    // RankedMissionInfoManager lookups take them the other way round.
    LevelSelectedEvent(selectedListItem()->level(), selectedListItem()->missionRank());
}

}  // namespace kova
