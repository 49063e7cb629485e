#pragma once

#include "engine/tween/Tween.h"
#include "game/data/save/SaveRecords.h"
#include "game/framework/views/UIViewController.h"
#include "game/modes/RankedMissionModeGameManager.h"

namespace kova {

class AudioSource;
class FacebookShareScore;
class Image;
class Label;
class MissionCompleteViewController;
class MissionFailViewController;

/// The screen after a ranked mission. Showing it judges the run, stores it and may open the next rank; then it pops
/// in the objective, the time, the verdict, the rewards of a completed mission and the crons found.
class RankedMissionResultViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<RankedMissionResultViewController>& type);

    static constexpr double DoubleRewardInterval = 0;  ///< Seconds from one accepted offer to the next.

    Ref<Label> textObjective;
    Ref<Label> textClearTime;
    Ref<Label> textScore;
    Ref<Label> textCollectedCronCount;
    Ref<Image> missionStatusBackground;
    Color completeColor = Color::Hex(0x3FC86F);
    Color failColor = Color::Hex(0xFF5A5F);
    Ref<SceneObject> missionStatusPanel;
    Ref<SceneObject> objectivePanel;
    Ref<SceneObject> timePanel;
    Ref<SceneObject> cronPanel;
    Ref<SceneObject> labelNewHighscore;
    Ref<SceneObject> labelComplete;
    Ref<SceneObject> labelFail;
    Ref<MissionCompleteViewController> missionCompleteView;
    Ref<MissionFailViewController> missionFailView;

    // Each piece pops in from its "tween scale" to its own.
    float objectivePanelTweenScale = 2;
    float objectivePanelTweenDuration = 0.3f;
    float timePanelTweenScale = 2;
    float timePanelTweenDuration = 0.3f;
    float cronPanelTweenScale = 2;
    float cronPanelTweenDuration = 0.3f;
    float cronTweenDuration = 1;

    bool closeViewOnContinue = false;
    Ref<AudioSource> scoreCountAudio;
    Ref<FacebookShareScore> facebookShareScore;
    std::string messagePromptDoubleReward;  ///< A text, or its key in the localisation table.

    int score() const { return score_; }
    void SetScore(int score);
    int collectedCronCount() const { return collectedCronCount_; }
    void SetCollectedCronCount(int count);
    const RankedMissionResult& missionResult() const { return missionResult_; }

    /// The buttons do nothing until the result has been shown.
    bool IsTweeningResult() const { return resultTweenSequence_.isPlaying(); }
    void Replay();
    void Quit();
    void Continue();
    void Share();

    void Close() override;
    void OnTornDown() override;

protected:
    void ActivateView() override;
    void OnViewReady() override;

private:
    void RecordResult();
    void ProcessLevelSceneLoad();
    void OnNextMissionReady();

    Tween PopIn(Ref<SceneObject> piece, float fromScale, float duration, std::function<void()> onShown = {});
    Tween TweenVerdict();
    Tween TweenCron(int increment);
    Routine GiveRewards();
    void OnTweenSequenceCompleted();
    Routine OfferOnceTheRewardsAreTaken();
    void OnRewardVideoCompleted();

    static inline AppState<DateTime> nextDoubleRewardDateTime_;

    int score_ = 0;
    int collectedCronCount_ = 0;
    Ref<RankedMissionModeGameManager> gameManager_;
    std::shared_ptr<RankedMissionInfo> missionInfo_;
    RankedMissionResult missionResult_;
    std::optional<RankedMissionRecord> previousMissionRecord_;
    int levelCollectedCronCount_ = 0;
    bool isGivingRewards_ = false;
    int nextLevel_ = 0;  ///< The mission asked for by Continue, stored once its scene is on its way.
    Tween resultTweenSequence_;
};

}  // namespace kova
