#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class AudioSource;
class FacebookShareScore;
class Label;
struct ExclusiveEventInfo;

/// The screen after a won event level: the event and level, the crons found counted into the wallet, an offer to
/// double them for a video, and the way to the next level, again, or back to the hub.
class ExclusiveEventResultPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<ExclusiveEventResultPanelController>& type);

    static constexpr double DoubleRewardInterval = 0;  ///< Seconds from one accepted offer to the next.

    Ref<Label> textEventTitle;
    Ref<Label> textEventLevelName;
    Ref<Label> textCollectedCronCount;
    Ref<SceneObject> eventDetailsPanel;
    Ref<SceneObject> cronPanel;
    float eventDetailsPanelTweenScale = 2;
    float eventDetailsPanelTweenDuration = 0.3f;
    float cronPanelTweenScale = 2;
    float cronPanelTweenDuration = 0.3f;
    float cronTweenDuration = 1;
    bool closeViewOnContinue = false;
    Ref<AudioSource> scoreCountAudio;
    Ref<FacebookShareScore> facebookShareScore;
    std::string messagePromptDoubleReward;  ///< A text, or its key in the localisation table.

    const std::shared_ptr<ExclusiveEventInfo>& eventInfo() const { return eventInfo_; }
    int levelCollectedCronCount() const { return levelCollectedCronCount_; }
    int collectedCronCount() const { return collectedCronCount_; }
    void SetCollectedCronCount(int count);

    /// The buttons but Share do nothing until the result has been shown.
    bool IsTweeningResult() const { return resultTweenSequence_.isPlaying(); }
    void Replay();
    void Continue();
    void Quit();
    void Share() {}

    /// "MissionMarisel" reads "Mission Marisel".
    static std::string AddSpacesToSentence(std::string_view text);

    void Close() override;
    void OnTornDown() override;

protected:
    void ActivateView() override;
    void OnViewReady() override;

private:
    Tween TweenEventDetails();
    Tween TweenCron(int increment);
    void OnTweenSequenceCompleted();
    void OnRewardVideoCompleted();
    void ProcessLevelSceneLoad();

    static inline AppState<DateTime> nextDoubleRewardDateTime_;

    std::shared_ptr<ExclusiveEventInfo> eventInfo_;
    int levelCollectedCronCount_ = 0;
    int collectedCronCount_ = 0;
    Tween resultTweenSequence_;
};

}  // namespace kova
