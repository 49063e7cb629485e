/*
 * Decides what plays when its scene starts. A tour that is due plays alone, and the start-of-day
 * events wait for a later visit. Otherwise a routine goes through the daily reward, the news and
 * the pop-up messages in that order, holding each step until the one before is finished, so that
 * panels don't open over each other.
 */
#include "game/data/startup/InitialGameEventsController.h"

#include "game/data/save/GameDataManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/services/ApplicationInfo.h"
#include "game/services/news/NewsManager.h"
#include "game/services/news/PopUpMessageLoader.h"
#include "game/ui/menus/DailyRewardPanelController.h"

namespace kova {

namespace {

using Events = GenericGameEventPlayer;

/// Time for an event to open its panel before we look for it.
constexpr float kPanelDelay = 1;

/// Empty when there is none.
std::string_view DueTour() {
    // Debug builds skip both tours and go straight to the start-of-day events.
    if (ApplicationInfo::IsDebug) return {};
    if (!GameEventManager::IsEventPlayedBefore(Events::ProceedGameUpdateEventName))
        return Events::ProceedGameUpdateEventName;

    // The store tour comes second: the update tour must have been played, and at least one level
    // completed.
    const bool hasWonALevel = GameDataManager::gameData()->GetCompletedLevelCount() > 0;
    if (hasWonALevel && !GameEventManager::IsEventPlayedBefore(Events::ProceedStoreEventName))
        return Events::ProceedStoreEventName;
    return {};
}

bool IsEventPlaying() { return GameEventManager::instance()->isProcessingEvent(); }

}  // namespace

KOVA_PLAIN_TYPE(InitialGameEventsController, Component);

void InitialGameEventsController::OnFirstFrame() {
    if (const std::string_view tour = DueTour(); !tour.empty()) {
        GameEventManager::instance()->PlayEvent(tour);
    } else {
        Start(PlayStartOfDayEvents());
    }
}

Routine InitialGameEventsController::PlayStartOfDayEvents() {
    const Ref<GameEventManager> queue = GameEventManager::instance();

    if (GameDataManager::gameData()->CanClaimDailyReward()) {
        queue->PlayEvent(Events::DailyRewardEventName);
        co_await Seconds(kPanelDelay);
        // The delay above lets the event get going first, as this wait would end at once if
        // nothing were playing yet. The panel is looked up afterwards, and if there is none the
        // routine moves on.
        co_await While(IsEventPlaying);
        if (const auto panel = Scenes::Find<DailyRewardPanelController>()) co_await panel->WaitForClosed();
    }

    queue->PlayEvent(Events::DailyNewsEventName, {}, true);
    co_await Seconds(kPanelDelay);
    // Without a news manager or its panel there is nothing to wait for.
    if (const auto news = NewsManager::instance(); news && news->newsPanelController) {
        co_await news->newsPanelController->WaitForClosed();
    }

    if (const auto messages = PopUpMessageLoader::instance(); messages && messages->HasNewPopUpMessage()) {
        // The news event may still be running here, above all when no panel was there to wait for.
        co_await While(IsEventPlaying);
        queue->PlayEvent(Events::PopUpMessageEvent, {}, true);
    }
}

}  // namespace kova
