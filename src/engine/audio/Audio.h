#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace kova {

class AudioSource;
class Speakers;

/// The sound system as a whole. It is silent until an output is opened.
class Audio {
public:
    /// Without a sound device it logs a warning, and the game plays on in silence.
    static bool OpenSpeakers();

    /// Mixes into memory instead of a device. `Record` then gives the next stretch, as interleaved stereo.
    static void OpenRecorder();
    static std::vector<float> Record(float seconds);

    /// Advances every source.
    static void RunFrame(float seconds);
    /// Keeps every source where it is until the next `RunFrame`: for a full-screen film, or a trip to the background.
    static void Hold();

private:
    friend class AudioSource;
    friend class Playback;

    static void Enlist(Ref<AudioSource> source);
    static Speakers* speakers();
};

}  // namespace kova
