#pragma once

#include "game/framework/views/UIViewSingleton.h"

namespace kova {

class Button;
class Label;
class MissionListItem;

/// The daily-mission panel: three slots, the time to the next token, claims, and swaps paid for with a video.
class MissionPanelController : public UIViewSingleton<MissionPanelController> {
public:
    static void Describe(TypeBuilder<MissionPanelController>& type);

    enum class VideoRewardType { ReplaceMission, FillNewMission };

    static constexpr double MissionReplacementInterval = 60;  ///< Seconds between two swaps.
    static constexpr float ListItemsTransitionDuration = 0.3f;

    Ref<SceneObject> missionListItemTemplate;
    Ref<SceneObject> missionListItemContainer;
    Ref<SceneObject> buttonNextMission;
    Ref<Label> textNextMissionCountdown;
    std::string messagePromptReplaceMission;  ///< Texts, or their keys in the localisation table.
    std::string messagePromptAddNewMission;

    const std::vector<Ref<MissionListItem>>& missionListItems() const { return missionListItems_; }
    bool isTransitioningListItems() const { return isTransitioningListItems_; }
    static DateTime nextMissionReplacementTime() { return *nextMissionReplacementTime_; }

    void UpdateNextMissionCountdown();
    void InitializeMissionListItems();
    void ToggleButtonNextMission();
    bool CanFillNewMission() const;
    void PromptFillNewMission();
    void FillNewMission();

    bool CanCloseView() const override;

protected:
    void ActivateView() override;
    void DeactivateView() override;

private:
    void Tick() override;
    void OnCountdownFinished();
    void PromptReplaceMission(MissionListItem& row);
    void ShowRewardedVideo(VideoRewardType type);
    void OnRewardedVideoShown();
    void OnRewardVideoCompleted();
    void ReplaceMission();
    void ClaimReward(MissionListItem& row);
    void OnRewardClaimed();
    Routine FillingTransition();
    Routine RemovingTransition();

    static inline AppState<DateTime> nextMissionReplacementTime_;

    std::vector<Ref<MissionListItem>> missionListItems_;
    Ref<MissionListItem> listItemToRemove_;
    std::optional<VideoRewardType> videoRewardType_;  ///< Set only while a video this panel asked for is on.
    bool isRequestingVideo_ = false;
    bool isTransitioningListItems_ = false;
};

/// Opens the daily-mission panel from a menu button.
class MissionUIManager : public Component {
public:
    static void Describe(TypeBuilder<MissionUIManager>& type);

    Ref<MissionPanelController> missionPanelController;

    void ShowMissionPanel();
};

/// Lit when level bundles can be downloaded, as the menu opens.
class IconNotificationGameUpdate : public Component {
public:
    static void Describe(TypeBuilder<IconNotificationGameUpdate>& type);

    Ref<SceneObject> icon;

    void OnFirstFrame() override;
};

/// Lit while a finished daily mission waits to be claimed, as the menu opens.
class IconNotificationMission : public Component {
public:
    static void Describe(TypeBuilder<IconNotificationMission>& type);

    Ref<SceneObject> icon;

    void OnFirstFrame() override;
};

}  // namespace kova
