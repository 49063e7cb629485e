#include "game/data/startup/OpeningMovieSceneController.h"

#include "engine/video/Cinema.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/navigation/GameSceneManager.h"

namespace kova {

KOVA_TYPE(OpeningMovieSceneController, Component) { KOVA_FIELDS(moviePath); }

Routine OpeningMovieSceneController::Play() {
    AudioManager::StopMusic();
    co_await While(GameSceneManager::IsTransitioning);
    co_await Cinema::Play(moviePath);
    co_await Seconds(1);
    GameSceneManager::GoToScene(LevelInfoManager::GetLevelSceneName(1));
}

}  // namespace kova
