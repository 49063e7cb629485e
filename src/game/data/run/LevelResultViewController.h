#pragma once

#include "engine/tween/Tween.h"
#include "game/data/run/LevelModeGameManager.h"
#include "game/data/save/SaveRecords.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class AudioSource;
class FacebookShareScore;
class Image;
class Label;

/// The screen after a won story level. Showing it records the result and pays the player; then it counts it all out.
class LevelResultViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<LevelResultViewController>& type);

    static constexpr double DoubleRewardInterval = 0;  ///< Seconds from one accepted offer to the next.

    std::vector<Ref<Image>> stars;
    Ref<Label> textLevel;
    Ref<Label> textClearTime;
    Ref<Label> textScore;
    Ref<Label> textCollectedCronCount;
    Ref<SceneObject> timePanel;
    Ref<SceneObject> scorePanel;
    Ref<SceneObject> cronPanel;
    Ref<SceneObject> labelNewHighscore;

    // Each piece pops in from its "tween scale" to its own.
    float starAppearInterval = 0.2f;
    float starTweenScale = 3;
    float starTweenDuration = 0.3f;
    Curve starTweenCurve = Curve::Smooth();
    float timePanelTweenScale = 2;
    float timePanelTweenDuration = 0.3f;
    float scorePanelTweenScale = 2;
    float scorePanelTweenDuration = 0.3f;
    float scoreTweenDuration = 1;
    float cronPanelTweenScale = 2;
    float cronPanelTweenDuration = 0.3f;
    float cronTweenDuration = 1;
    /// The counted result stays on screen this long, in real seconds and in drawn frames, before any offer covers it.
    float offerDelay = 2;
    int offerDelayFrames = 12;

    bool closeViewOnContinue = false;  ///< For a level whose story goes on after the result.
    Asset<AudioClip> starSound;
    Ref<AudioSource> scoreCountAudio;
    Ref<FacebookShareScore> facebookShareScore;
    std::string messagePromptDoubleReward;  ///< A text, or its key in the localisation table.

    /// The numbers on screen.
    int score() const { return score_; }
    void SetScore(int score);
    int collectedCronCount() const { return collectedCronCount_; }
    void SetCollectedCronCount(int count);

    /// The buttons do nothing until the result has been counted out.
    bool IsTweeningResult() const { return resultTweenSequence_.isPlaying(); }
    void Replay();
    void Continue();
    void Quit();
    void Share();

    void Close() override;

protected:
    void ActivateView() override;
    void OnViewReady() override;

private:
    void RecordResult(const LevelModeGameManager& run);
    void HidePieces();

    Tween PopIn(Ref<SceneObject> piece, float fromScale, float duration, std::function<void()> onShown = {});
    Tween WithCountingSound(const Tween& count);
    Tween TweenStars(int count);
    Tween TweenScore(int target, bool isNewHighscore);
    Tween TweenCron(int increment);

    void OnTweenSequenceCompleted();
    Routine OfferOnceTheResultIsSeen();
    void OfferDoubleReward();
    void OnRewardVideoCompleted();

    static inline AppState<DateTime> nextDoubleRewardDateTime_;

    int score_ = 0;
    int collectedCronCount_ = 0;
    LevelResult levelResult_;
    std::optional<LevelRecord> previousLevelRecord_;
    int levelCollectedCronCount_ = 0;
    Tween resultTweenSequence_;
};

}  // namespace kova
