/*
 * Carries out a change of scene in stages. GoToScene filters the request, then either loads at
 * once or shows the transition view. When that view reports ready, OnTransitionReady hands the
 * remembered name to ApplicationLoadLevel, which records it and loads directly or through
 * LoadLevelAsync. The engine's loaded event then closes the view. The history is static and
 * shared, so it also serves when there is no manager.
 */
#include "game/framework/navigation/GameSceneManager.h"

#include "game/framework/navigation/SceneTransitionController.h"

namespace kova {

KOVA_PLAIN_TYPE(SceneTransitionController, ViewController);

KOVA_TYPE(GameSceneManager, Component) {
    KOVA_FIELDS(sceneTransitionController, loadLevelAsync, clampAsncLoadingProgress, asyncLoadingProgressStep);
}

void GameSceneManager::OnCreate() {
    if (!BecomePersistent()) return;

    object().SetParent(nullptr);
    // A request made before there was a manager has recorded this scene already.
    auto& history = *sceneHistoryList_;
    // Skipping a name that is already last keeps GetPreviousSceneName from returning the current
    // scene.
    if (history.empty() || history.back() != Scenes::current()) history.push_back(Scenes::current());
    Scenes::LoadedEvent().Subscribe(this, &GameSceneManager::OnSceneLoaded);
}

void GameSceneManager::GoToScene(std::string_view sceneName, bool ignoreIfSameScene) {
    if (ignoreIfSameScene && GetCurrentSceneName() == sceneName) return;
    if (IsRefusingRequests()) return;

    const Ref<GameSceneManager> manager = instance();
    if (!manager || !manager->sceneTransitionController) return ApplicationLoadLevel(sceneName);

    // The name is copied because the view becomes ready later, when the caller's text may be gone.
    manager->sceneToTransition_ = sceneName;
    // Subscribed before Show, so that a view that is ready immediately is not missed.
    manager->sceneTransitionController->ViewReadyEvent.Subscribe(manager, &GameSceneManager::OnTransitionReady);
    manager->sceneTransitionController->Show();
}

void GameSceneManager::GoToScene(int sceneIndex, bool ignoreIfSameScene) {
    if (sceneIndex != 0) return Log::Error("No scene is loaded at index {}.", sceneIndex);
    GoToScene(Scenes::current(), ignoreIfSameScene);
}

void GameSceneManager::ReloadCurrentScene() { GoToScene(GetCurrentSceneName()); }

void GameSceneManager::GoToPreviousScene() {
    const std::optional<std::string> previous = GetPreviousSceneName();
    // Refusal is tested before the history is touched. Otherwise GoToScene would drop the request
    // after its entry had been removed.
    if (!previous || IsRefusingRequests()) return;

    // A scene whose bundle has gone cannot be loaded, and the history must then stay as it is.
    if (Scenes::Exists(*previous)) sceneHistoryList_->pop_back();
    GoToScene(*previous);
}

void GameSceneManager::ApplicationLoadLevel(std::string_view sceneName) {
    const Ref<GameSceneManager> manager = instance();
    // Checked before recording, so a failed request leaves the history alone. No loaded event will
    // follow, so the view is closed here.
    if (!Scenes::Exists(sceneName)) {
        Log::Error("Cannot load the scene named {}", sceneName);
        if (manager) manager->CloseTransitionView();
        return;
    }

    // A reload or a step back adds nothing. From [A, B], going back pops B, the current name is
    // then A, and the history stays [A].
    if (GetCurrentSceneName() != sceneName) sceneHistoryList_->emplace_back(sceneName);
    if (manager && manager->loadLevelAsync) {
        manager->Start(manager->LoadLevelAsync(std::string(sceneName)));
    } else {
        Scenes::Load(sceneName);
    }
}

std::string GameSceneManager::GetCurrentSceneName() {
    return sceneHistoryList_->empty() ? Scenes::current() : sceneHistoryList_->back();
}

std::optional<std::string> GameSceneManager::GetPreviousSceneName() {
    const auto& history = *sceneHistoryList_;
    if (history.size() < 2) return std::nullopt;
    return history[history.size() - 2];
}

bool GameSceneManager::IsTransitioning() {
    const Ref<GameSceneManager> manager = instance();
    if (!manager) return false;
    // With a view, its state alone decides, so a change lasts until the view has fully closed.
    if (const auto view = manager->sceneTransitionController) return view->viewState() != ViewState::Closed;
    return manager->loadingOperation_ && !manager->loadingOperation_->isDone;
}

// Refusal needs a view: a background load without one does not block new requests.
bool GameSceneManager::IsRefusingRequests() { return IsTransitioning() && instance()->sceneTransitionController; }

void GameSceneManager::OnTransitionReady() {
    // The next request subscribes again, so each showing starts one load.
    sceneTransitionController->ViewReadyEvent.Unsubscribe(this, &GameSceneManager::OnTransitionReady);
    ApplicationLoadLevel(sceneToTransition_);
}

void GameSceneManager::OnSceneLoaded() { CloseTransitionView(); }

void GameSceneManager::CloseTransitionView() {
    if (sceneTransitionController) sceneTransitionController->Close();
}

Routine GameSceneManager::LoadLevelAsync(std::string sceneName) {
    const std::shared_ptr<SceneLoad> load = loadingOperation_ = Scenes::LoadInBackground(sceneName);
    load->mayActivate = !clampAsncLoadingProgress;

    for (float progress = 0;;) {
        if (clampAsncLoadingProgress) {
            progress += asyncLoadingProgressStep * Time::unscaledDelta();
            // Until the load is ready, the shown progress cannot overtake the real one: 0.5
            // against a real 0.4 becomes 0.4. After that it climbs freely, and reaching 1 releases
            // the scene. At a step of 0.3 the whole way takes at least 3.3 seconds.
            if (load->progress < SceneLoad::kReady) progress = Clamp(progress, 0, load->progress);
            if (progress >= 1) load->mayActivate = true;
        } else {
            progress = load->progress;
        }
        // Reported before the test for the end, so that the view also gets the last value.
        if (sceneTransitionController) sceneTransitionController->UpdateLoadingProgress(progress);
        if (load->isDone) co_return;
        co_await NextFrame();
    }
}

}  // namespace kova
