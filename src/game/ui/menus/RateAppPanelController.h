#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

class Toggle;

/// Asks the player, now and then, to rate the game.
class RateAppPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<RateAppPanelController>& type);

    static constexpr std::string_view KeyShouldPromptRateApp = "ShouldPromptRateApp";
    static constexpr std::string_view KeyNextPromptRateAppTime = "NextPromptRateAppTime";
    static constexpr int ShowUpInterval_Default = 600;  ///< Seconds.
    static constexpr int ShowUpInterval_AfterFirstRate = 2'628'000;
    static constexpr int MaxStarCount = 5;

    /// The scene's panel. One is made from "UI/RateAppPanel" when there is none.
    static Ref<RateAppPanelController> instance();

    /// The first call only starts the wait.
    static bool ShouldPromptRateApp();
    static double GetNextPromptRateAppTime();  ///< In Unix time.
    static void SetNextPromptRateAppTime(double timestamp);
    static void SetNextPromptRateAppTimeAfterInterval(int seconds);
    static void StopPromptRateApp();

    std::vector<Ref<Toggle>> stars;
    std::string messageRequestFeedback;
    std::string feedbackEmailRecipient;
    std::string feedbackEmailSubject;
    std::string feedbackEmailBody;

    int starCount() const { return starCount_; }
    void SetStarCount(int count);
    void OnStarToggleClick(Toggle& star);
    void Rate();
    void Skip();
    void RequestEmailFeedback();

protected:
    void ActivateView() override;

private:
    static inline AppState<Ref<RateAppPanelController>> instance_;

    int starCount_ = 1;
};

}  // namespace kova
