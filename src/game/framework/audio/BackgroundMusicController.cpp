/*
 * Hands the clip and loop setting to AudioManager, by cross-fade or directly, on the first frame
 * or whenever Play or ChangeMusic is called.
 */
#include "game/framework/audio/BackgroundMusicController.h"

#include "engine/audio/AudioClip.h"
#include "game/framework/audio/AudioManager.h"

namespace kova {

KOVA_TYPE(BackgroundMusicController, Component) {
    KOVA_FIELDS(musicClip, loop, crossFade, crossFadeDuration, playOnStart);
    KOVA_METHODS(Play, ChangeMusic);
}

void BackgroundMusicController::OnFirstFrame() {
    if (playOnStart) Play();
}

void BackgroundMusicController::Play() {
    if (crossFade) {
        AudioManager::CrossFadeMusic(musicClip, crossFadeDuration);
    } else {
        AudioManager::PlayMusic(musicClip);
    }
    // The loop flag belongs to a source, not a clip, so each Play sets it.
    AudioManager::ToggleMusicLoop(loop);
}

void BackgroundMusicController::ChangeMusic(Asset<AudioClip> clip) {
    musicClip = std::move(clip);
    Play();
}

}  // namespace kova
