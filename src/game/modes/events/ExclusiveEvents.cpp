/*
 * Loads an event's level records, saves a won level and leads on from the win view to the event's
 * result panel or the level selection scene. The menu's choices sit in static state, and the level
 * manager copies them when it is created in a level scene. Initialize has to run before a lookup,
 * which searches the loaded list and builds its key from the current event's name. A win goes
 * through WinGame to ShowResultPanel, which falls back on ReturnToMainMenu when there is no panel
 * to show.
 */
#include "game/modes/events/ExclusiveEvents.h"

#include "engine/io/Resources.h"
#include "game/data/run/GameManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/modes/events/ExclusiveEventResultPanelController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"

namespace kova {

KOVA_TYPE(ExclusiveEventInfo) { KOVA_FIELDS(id, missionTitle, missionDetails, level); }

KOVA_TYPE(ExclusiveEventLevelManager, Component) {
    KOVA_FIELDS(debugMode, addLevelInEventID, showResultPanelAfterWin, eventResultPanelController);
    KOVA_METHODS(WinGame);
}

void ExclusiveEventInfoManager::Initialize(std::string_view eventName) {
    *currentEventName = std::string(eventName);
    // The new list is built aside and swapped in at the end. A text that does not parse is left
    // out, so the list can be shorter than the folder's contents.
    std::vector<std::shared_ptr<ExclusiveEventInfo>> loaded;
    const std::string folder = fmt::format("{}/{}/{}/{}", ExclusiveEventDataInResources, eventName,
                                           MidfixExclusiveEventData, LocalizationManager::currentLanguage());
    for (const Asset<TextAsset>& source : Resources::LoadAll<TextAsset>(folder)) {
        if (auto info = DataSerializer::DeserializeXml<ExclusiveEventInfo>(source->text)) loaded.push_back(info);
    }
    *exclusiveEventInfos = std::move(loaded);
}

// A linear search: the first of several records with the same id wins, and null comes back when
// none matches, so callers have to check.
std::shared_ptr<ExclusiveEventInfo> ExclusiveEventInfoManager::GetEventInfo(std::string_view id) {
    for (const auto& info : *exclusiveEventInfos) {
        if (info->id == id) return info;
    }
    return nullptr;
}

std::shared_ptr<ExclusiveEventInfo> ExclusiveEventInfoManager::GetEventInfo(int currentLevel,
                                                                            bool addLevelToEventName) {
    // For the event "MissionMarisel", level 0 is raised to 1 and looks up "MissionMarisel_1";
    // without the level in the name, "MissionMarisel" is looked up whatever the level.
    const int level = std::max(currentLevel, 1);
    return GetEventInfo(addLevelToEventName ? fmt::format("{}_{}", *currentEventName, level) : *currentEventName);
}

void ExclusiveEventLevelManager::OnCreate() {
    Singleton::OnCreate();
    *levelSelected_ = *ExclusiveEventInfoManager::selectedLevel;
    // Replaces the value set in the scene with the one carried over from the menu.
    debugMode = *ExclusiveEventInfoManager::useDebugMode;
}

void ExclusiveEventLevelManager::WinGame(bool toMainMenu) {
    // An ending script may still come to its end after the run was lost: only a run that really ended in a win is
    // recorded, or leads on.
    const Ref<GameManager> game = GameManager::instance();
    if (!game || game->gameState() != GameState::Completed) return;

    // A level without a record is not saved, but the way onward below is still taken.
    if (const auto info = ExclusiveEventInfoManager::GetEventInfo(levelSelected(), addLevelInEventID))
        GameDataManager::gameData()->SetExclusiveEventRecord(info->id, levelSelected(), true);
    Start(ShowResultPanel(toMainMenu));
}

void ExclusiveEventLevelManager::WinWithTheEventsResult() {
    const Ref<GameManager> game = GameManager::instance();
    game->WinGame(false);
    if (game->gameState() != GameState::Completed) return;
    if (const auto win = GameUIManager::instance()->gameWinView.As<RunEndViewController>()) {
        win->showLevelResultView = false;
        win->Show();
    }
    if (const auto manager = instance()) manager->WinGame(false);
}

Routine ExclusiveEventLevelManager::ShowResultPanel(bool toMainMenuImmediately) {
    if (!showResultPanelAfterWin) {
        Start(ReturnToMainMenu(toMainMenuImmediately));
        co_return;
    }

    const Ref<UIViewController> winView = GameUIManager::instance()->gameWinView;
    // A missing win view ends the wait at once instead of holding the player here.
    co_await Until([winView] { return !winView || winView->viewState() == ViewState::Ready; });
    if (!eventResultPanelController) {
        Start(ReturnToMainMenu(toMainMenuImmediately));
        co_return;
    }

    // Dropping this object's earlier subscriptions first keeps CloseWinPanel from running twice
    // for one close when the panel is shown again.
    eventResultPanelController->ViewClosedEvent.UnsubscribeAll(this);
    eventResultPanelController->ViewClosedEvent.Subscribe(this, &ExclusiveEventLevelManager::CloseWinPanel);
    eventResultPanelController->Show();
}

Routine ExclusiveEventLevelManager::ReturnToMainMenu(bool toMainMenuImmediately) {
    if (!toMainMenuImmediately) {
        const Ref<UIViewController> winView = GameUIManager::instance()->gameWinView;
        co_await Until([winView] { return !winView || winView->viewState() == ViewState::Ready; });
        co_await Seconds(2);
    }
    GameSceneManager::GoToScene(ProjectConstants::Scenes::LEVEL_SELECTION);
}

// Runs as the result panel closes, so that the win view, which stayed open until then, goes too.
void ExclusiveEventLevelManager::CloseWinPanel() {
    if (const Ref<UIViewController> winView = GameUIManager::instance()->gameWinView) winView->Close();
}

}  // namespace kova
