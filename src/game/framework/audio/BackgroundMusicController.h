/*
 * Holds the music settings of a scene, which Play reads afresh on each call.
 */
#pragma once

#include "game/framework/Singleton.h"

namespace kova {

class AudioClip;

/// A scene's music.
class BackgroundMusicController : public Singleton<BackgroundMusicController> {
public:
    static void Describe(TypeBuilder<BackgroundMusicController>& type);

    Asset<AudioClip> musicClip;
    bool loop = true;
    bool crossFade = true;
    // Has no effect while crossFade is off, as PlayMusic takes no duration.
    float crossFadeDuration = 1;
    bool playOnStart = true;

    void Play();
    void ChangeMusic(Asset<AudioClip> clip);

    void OnFirstFrame() override;
};

}  // namespace kova
