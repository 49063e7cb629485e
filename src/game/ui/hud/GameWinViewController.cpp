/*
 * Closes a run with a jingle and then its result views. Activation clears a leftover reward
 * banner, starts the music routine and asks for an interstitial; once the view is ready the chosen
 * results open over it, and when one of them closes, this view closes too.
 */
#include "game/ui/hud/GameWinViewController.h"

#include "engine/audio/AudioClip.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_TYPE(RunEndViewController, UIViewController) {
    KOVA_FIELDS(showLevelResultView, showRankedMissionResultView, levelResultViewController,
                rankedMissionResultViewController, music, backgroundMusic);
}

KOVA_PLAIN_TYPE(GameWinViewController, RunEndViewController);
KOVA_PLAIN_TYPE(MissionCompleteViewController, RunEndViewController);
KOVA_PLAIN_TYPE(MissionFailViewController, RunEndViewController);

void RunEndViewController::OnFirstFrame() {
    for (const auto& result : {levelResultViewController, rankedMissionResultViewController}) {
        if (result) result->ViewClosedEvent.Subscribe(this, &RunEndViewController::Close);
    }
}

void RunEndViewController::ActivateView() {
    UIViewController::ActivateView();
    // A chest opened just before the goal would otherwise name its reward over the run's heading.
    if (const auto hud = GameUIManager::instance(); hud && hud->itemRewardPanel) hud->itemRewardPanel->Close();
    Start(PlayMusic());
    if (const auto ads = MobileAdsManager::instance()) ads->LoadInterstitial();
}

Routine RunEndViewController::PlayMusic() {
    GameUIManager::CrossFadeMusic(music, false);
    // Waits out the jingle's length, or not at all if none is set.
    co_await WallSeconds(music ? music->length() : 0);
    // If a scene change has begun by then, the background music is not started.
    if (!GameSceneManager::IsTransitioning()) GameUIManager::CrossFadeMusic(backgroundMusic, true);
}

void RunEndViewController::OnViewReady() {
    UIViewController::OnViewReady();
    // The flags alone decide, so a flag that is on needs its view assigned.
    if (showRankedMissionResultView) rankedMissionResultViewController->Show();
    if (showLevelResultView) levelResultViewController->Show();
}

}  // namespace kova
