/*
 * Drives the sources that have something to play. They enlist when they start a sound, and
 * `RunFrame` drops them once nothing is left.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"

namespace kova {
namespace {

AppState<std::unique_ptr<Speakers>> output;
/// Only sources that have something to play cost anything.
AppState<std::vector<Ref<AudioSource>>> sounding;

}  // namespace

bool Audio::OpenSpeakers() {
    *output = Speakers::OpenDevice();
    if (!*output) Log::Warning("There is no sound device: the game will be silent.");
    return *output != nullptr;
}

void Audio::OpenRecorder() { *output = Speakers::OpenRecorder(); }

std::vector<float> Audio::Record(float seconds) { return *output ? (*output)->Record(seconds) : std::vector<float>(); }

void Audio::RunFrame(float seconds) {
    // Advancing comes before the test, so a source whose last sound ends leaves in the same frame.
    std::erase_if(*sounding, [=](const Ref<AudioSource>& source) {
        if (source) source->Advance(seconds, false);
        return !source || !source->hasSound();
    });
}

void Audio::Hold() {
    for (const Ref<AudioSource>& source : *sounding) {
        // Zero seconds pass, and the flag pauses the voices too.
        if (source) source->Advance(0, true);
    }
}

void Audio::Enlist(Ref<AudioSource> source) {
    // A source listed twice would be advanced twice a frame.
    if (std::ranges::find(*sounding, source) == sounding->end()) sounding->push_back(source);
}

Speakers* Audio::speakers() { return output->get(); }

}  // namespace kova
