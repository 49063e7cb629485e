#pragma once

#include <string>

#include "game/framework/views/UIViewController.h"

namespace kova {

class Button;
class Label;
class MobileAdsManager;
class Slider;

/// Offers a fallen squad another chance, for crons or for watching a video. No answer in time means no.
class RevivalViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<RevivalViewController>& type);

    /// Seconds on the unscaled clock: the game's time scale does not hold it, and a slow frame counts a 30th at most.
    float decisionTimerDuration = 3;
    Ref<Label> textRevivalCost;
    Ref<Label> textTitle;
    std::string titleFormat_standard = "Rescue me!";  ///< Both are keys of the localisation table.
    std::string titleFormat_hasRevivalCountLeft = "Rescue me! ({0} left)";
    Ref<Slider> timer;  ///< Fills as the time runs out.
    Ref<Button> buttonYes;
    Ref<Button> buttonShowVideoAd;
    /// What the revival gives: health after a fall, time after a countdown ran out (the clock is set going again).
    Ref<Label> textOffer;
    std::string offerFormat_standard = "RevivalOffer";  ///< Both are also keys of the localisation table.
    std::string offerFormat_outOfTime = "RevivalOfferOutOfTime";

    bool decision() const { return decision_; }
    bool hasCompletedVideoReward() const { return hasCompletedVideoReward_; }

    using UIViewController::Show;
    void Show(bool hasEnoughCurrencyForRevival, bool hasRewardedVideo);
    void Close() override;

    void MakeDecisionWithRevivalCost(bool decision) { MakeDecision(decision, true); }
    void MakeDecision(bool decision, bool substractRevivalCost);
    void ShowRewardedVideo();

protected:
    void ActivateView() override;

private:
    void Tick() override;
    void OnRewardVideoCompleted();
    void SetElapsedDecisionTime(float seconds);
    bool isWaitingForAnswer() const;

    bool decision_ = false;
    bool hasCompletedVideoReward_ = false;
    float elapsedDecisionTime_ = 0;
    Ref<MobileAdsManager> mobileAdsManager_;
};

/// The view of a lost level. It offers a revival where one can be had, and otherwise a retry.
class GameOverViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<GameOverViewController>& type);

    Ref<RevivalViewController> revivalViewController;
    Ref<SceneObject> buttons;
    Asset<AudioClip> music;
    Ref<SceneObject> verdict;  ///< The title and the advice, kept back while a rescue is offered over the view.
    /// Beneath the title. It says when the clock ran out, and when one of a squad falls it names them, since that
    /// fall ends the run for all.
    Ref<Label> textAdvice;
    std::string adviceFormat_standard = "MissionFailedAdvice";  ///< All three are keys of the localisation table.
    std::string adviceFormat_squadMemberDown = "SquadMemberDown";
    std::string adviceFormat_timeRanOut = "TimeRanOut";

    void Retry();
    void Quit();
    void ToggleButtons(bool active);

    void OnFirstFrame() override;

protected:
    void ActivateView() override;
    void OnViewReady() override;
    virtual void OnRevivalViewClosed();

private:
    void ShowAdvice();
    void ShowVerdict();
    bool isRescueOnOffer() const;
    bool canPayForRescue() const;

    bool hasRewardedVideo_ = false;
};

}  // namespace kova
