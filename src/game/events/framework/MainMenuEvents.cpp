/*
 * Opens the panels that the main menu may show, from events that end without waiting for the panel
 * to close. Two of them use PointOut, which moves a menu button into the panel and hands it back
 * on closing. The other three first check whether there is something to show, and end quietly if
 * there is not.
 */
#include "game/events/framework/MainMenuEvents.h"

#include "game/data/save/GameDataManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/UIViewController.h"
#include "game/services/news/NewsManager.h"
#include "game/services/news/PopUpMessageLoader.h"
#include "game/ui/menus/DailyRewardPanelController.h"
#include "game/ui/menus/PopUpMessageViewController.h"

namespace kova {

namespace {

/// Opens a panel, and lifts a button of the menu in front of it for as long as it is up.
void PointOut(std::string_view panelName, std::string_view buttonName) {
    // The panel and the button must both be in the scene under these names, with a
    // UIViewController on the panel.
    const Ref<UIViewController> panel = Scenes::FindNamed(panelName)->Get<UIViewController>();
    panel->Show();

    const Ref<SceneObject> button = Scenes::FindNamed(buttonName);
    // Read before the move, because afterwards parent() would give the panel's view.
    const Ref<SceneObject> home = button->parent();
    button->SetParent(panel->view);
    // The panel closes after this function has returned, so the handler carries its own copies of
    // both references.
    panel->ViewClosedEvent.Subscribe(button, [button, home] { button->SetParent(home); });
}

}  // namespace

KOVA_PLAIN_TYPE(ProceedGameUpdateEvent, GameEventObject);
KOVA_PLAIN_TYPE(ProceedStoreEvent, GameEventObject);
KOVA_PLAIN_TYPE(DailyRewardEvent, GameEventObject);
KOVA_PLAIN_TYPE(DailyNewsEvent, GameEventObject);
KOVA_PLAIN_TYPE(PopUpMessageEvent, GameEventObject);

Routine ProceedGameUpdateEvent::Play() { co_return PointOut("ProceedGameUpdatePanel", "ButtonDownload"); }

Routine ProceedStoreEvent::Play() { co_return PointOut("ProceedStorePanel", "ButtonStore"); }

Routine DailyRewardEvent::Play() {
    if (!GameDataManager::gameData()->CanClaimDailyReward()) co_return;
    if (const auto panel = Scenes::Find<DailyRewardPanelController>()) panel->Show();
}

Routine DailyNewsEvent::Play() {
    co_await NextFrame();
    if (const auto news = NewsManager::instance(); news && !NewsManager::WasShownToday()) news->OpenNewsPanel();
}

Routine PopUpMessageEvent::Play() {
    const Ref<PopUpMessageLoader> loader = PopUpMessageLoader::instance();
    if (!loader || !loader->HasNewPopUpMessage()) co_return;

    // Asked only once there is a message, so an event with nothing to show does not wait for the
    // transition. The view is looked up afterwards, in the scene that is there by then.
    co_await While(GameSceneManager::IsTransitioning);
    if (const auto view = Scenes::Find<PopUpMessageViewController>()) view->Show();
}

}  // namespace kova
