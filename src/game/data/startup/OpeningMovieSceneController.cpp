/*
 * Runs the opening as one routine: it silences the music, plays the film at `moviePath`, pauses
 * for a second and loads the scene of level 1.
 */
#include "game/data/startup/OpeningMovieSceneController.h"

#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/video/Cinema.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/navigation/GameSceneManager.h"

namespace kova {
namespace {

constexpr std::string_view kSkipMarkInResources = "ui/icons/Skip";

}  // namespace

KOVA_TYPE(OpeningMovieSceneController, Component) { KOVA_FIELDS(moviePath); }

Routine OpeningMovieSceneController::Play() {
    AudioManager::StopMusic();
    // Holds the film back until the change into this scene is over, so the two don't overlap.
    co_await While(GameSceneManager::IsTransitioning);
    // The mark in the corner says that a touch skips the film.
    co_await Cinema::Play(moviePath, kBlack, 1, Resources::Load<Texture>(kSkipMarkInResources));
    co_await Seconds(1);
    GameSceneManager::GoToScene(LevelInfoManager::GetLevelSceneName(1));
}

}  // namespace kova
