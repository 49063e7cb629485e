/*
 * Connects buttons and wired content to scene changes. The two click components subscribe to their
 * button on creation and pass each click to GameSceneManager, whereas LoadLevel calls the engine
 * directly.
 */
#include "game/framework/navigation/SceneButtons.h"

#include "engine/ui/Control.h"
#include "game/framework/SceneNames.h"
#include "game/framework/navigation/GameSceneManager.h"

namespace kova {

KOVA_TYPE(GoToSceneOnClick, Component) {
    KOVA_FIELDS(sceneName);
    type.Names("sceneName", NamedThing::Scene);
}

void GoToSceneOnClick::OnCreate() { Get<Button>()->onClick.Subscribe(this, &GoToSceneOnClick::OnButtonClick); }
void GoToSceneOnClick::OnButtonClick() { GameSceneManager::GoToScene(sceneName); }

KOVA_PLAIN_TYPE(GoToPreviousSceneOnClick, Component);

void GoToPreviousSceneOnClick::OnCreate() {
    Get<Button>()->onClick.Subscribe(this, &GoToPreviousSceneOnClick::OnButtonClick);
}
void GoToPreviousSceneOnClick::OnButtonClick() { GameSceneManager::GoToPreviousScene(); }

KOVA_TYPE(LoadLevelOnClick, Component) { KOVA_METHODS(LoadLevel); }

// Nothing is recorded, so a history with entries still names the earlier scene as current
// afterwards.
void LoadLevelOnClick::LoadLevel(int level) { Scenes::Load(ProjectConstants::Scenes::AllEnabledScenes.at(level)); }

}  // namespace kova
