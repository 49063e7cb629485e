#pragma once

#include "game/framework/Singleton.h"

namespace kova {

class SceneTransitionController;

/// Every change of scene goes through here: it keeps the history, and covers the load with a transition view.
/// Without an instance the operations still work, and load at once.
class GameSceneManager : public Singleton<GameSceneManager> {
public:
    static void Describe(TypeBuilder<GameSceneManager>& type);

    Ref<SceneTransitionController> sceneTransitionController;  ///< Must outlive scenes too: make it a child.
    bool loadLevelAsync = false;
    bool clampAsncLoadingProgress = false;  ///< Paces the progress, and holds the new scene until that is full.
    float asyncLoadingProgressStep = 0.3f;  ///< Per real second.

    /// A request made during a change is dropped, not queued.
    static void GoToScene(std::string_view sceneName, bool ignoreIfSameScene = false);
    /// By its place among the loaded scenes, of which there is only ever one.
    static void GoToScene(int sceneIndex, bool ignoreIfSameScene = false);
    static void ReloadCurrentScene();
    static void GoToPreviousScene();
    /// Records and loads a scene without showing the transition view.
    static void ApplicationLoadLevel(std::string_view sceneName);

    static std::string GetCurrentSceneName();
    static std::optional<std::string> GetPreviousSceneName();
    static bool IsTransitioning();

private:
    void OnCreate() override;
    void OnTransitionReady();
    void OnSceneLoaded();
    void CloseTransitionView();
    Routine LoadLevelAsync(std::string sceneName);
    static bool IsRefusingRequests();

    static inline AppState<std::vector<std::string>> sceneHistoryList_;  ///< Ends with the current scene.

    std::string sceneToTransition_;
    std::shared_ptr<SceneLoad> loadingOperation_;
};

}  // namespace kova
