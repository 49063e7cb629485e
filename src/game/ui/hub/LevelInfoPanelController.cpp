/*
 * Shows the briefing of a story level or an event, then loads its scene. The Show overloads with
 * arguments record the choice, selectedLevel_ for a level and eventName_ for an event, and
 * StartLevel reads it back. A non-empty eventName_ goes first there, which is why SetSelectedLevel
 * has to clear it.
 */
#include "game/ui/hub/LevelInfoPanelController.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/SceneNames.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/ui/hub/LevelListController.h"

namespace kova {

KOVA_TYPE(LevelInfoPanelController, UIViewController) {
    KOVA_FIELDS(textLevel, textBriefing, briefingPanelScroller, labelLevel);
    KOVA_METHODS(StartLevel);
}

void LevelInfoPanelController::SetSelectedLevel(int level) {
    selectedLevel_ = level;
    eventName_.clear();
}

void LevelInfoPanelController::Show(int level) {
    ToggleEventInfoDisplay(false);
    SetSelectedLevel(level);
    textLevel->SetText(std::to_string(LevelInfoManager::GetWorldLevel(level).subLevel));
    ShowBriefing(level);
}

void LevelInfoPanelController::Show(int level, std::string sceneNameToLoad) {
    ToggleEventInfoDisplay(true);
    // selectedLevel_ stays as it was, since the level given here serves only to find the briefing.
    eventName_ = std::move(sceneNameToLoad);
    ShowBriefing(level);
}

void LevelInfoPanelController::ShowBriefing(int level) {
    if (const auto info = LevelInfoManager::LoadLevelInfo(level)) textBriefing->SetText(info->briefing);
    // Calls the overload without arguments, which the class keeps visible through its using
    // declaration.
    Show();
}

void LevelInfoPanelController::ToggleEventInfoDisplay(bool active) {
    if (labelLevel) labelLevel->SetActive(!active);
    if (textLevel) textLevel->object().SetActive(!active);
}

void LevelInfoPanelController::ActivateView() {
    UIViewController::ActivateView();
    Start(ScrollToTop());
}

Routine LevelInfoPanelController::ScrollToTop() {
    co_await EndOfFrame();
    briefingPanelScroller->SetVerticalPosition(1);
}

void LevelInfoPanelController::StartLevel(int level) {
    SetSelectedLevel(level);
    StartLevel();
}

void LevelInfoPanelController::StartLevel() {
    // The name is emptied as it is read, so a later start does not load the same event again.
    if (!eventName_.empty()) return GameSceneManager::GoToScene(std::exchange(eventName_, {}));
    // Level 1 goes by way of the opening movie. Like an event, it returns before lastSelectedLevel
    // is written.
    if (selectedLevel_ == 1) return GameSceneManager::GoToScene(ProjectConstants::Scenes::OPENING_MOVIE);

    GameSceneManager::GoToScene(LevelInfoManager::GetLevelSceneName(selectedLevel_));
    *LevelListController::lastSelectedLevel = selectedLevel_;
}

}  // namespace kova
