#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ReactionList.h"

namespace kova {

class Metronome;

/// Something that goes on and off in time with a metronome.
class Beat : public Component {
public:
    static void Describe(TypeBuilder<Beat>& type);

    /// When it is on within its beat. The late ones start halfway through.
    enum class BeatType { Off, Short, Half, Long, Full, FullAndOn, Double, Late, LateFull, LateFullAndOn };

    Ref<Metronome> metronome;  ///< Gives the lengths. Left out, it is the nearest one above.
    BeatType beatType = BeatType::Off;
    bool isOn = false;
    ReactionList<> beatOnEvent;
    ReactionList<> beatOffEvent;
    bool on = true;  ///< Swap the two for something that is normally on, and goes off on its beat.
    bool off = false;
    bool doNotTurnOffWhenEnded = false;  ///< Despite its name: the "...AndOn" types react to their end only when set.

    /// The reactions run only on a change, and only with `turnOffWhenEnded`.
    void Turn(bool turnOn, bool turnOffWhenEnded);
    Routine Fire();

    void OnCreate() override;

private:
    Routine Pulse(float length, bool reactsToEnd = true);
};

/// Counts bars in game time, and fires its beats. A bar's end starts the next ones, so metronomes form rings and forks.
class Metronome : public Component {
public:
    static void Describe(TypeBuilder<Metronome>& type);

    int bpm = 163;
    bool loop = true;
    bool threeBeats = false;
    std::vector<Ref<Metronome>> nextMetronome;  ///< Left empty, it follows itself.
    std::vector<Ref<Beat>> firstBeat;
    std::vector<Ref<Beat>> secondBeat;
    std::vector<Ref<Beat>> thirdBeat;
    std::vector<Ref<Beat>> fourthBeat;
    float shortBeatMultiplier = 0.3f;
    float cutOffMultiplier = 0.1f;  ///< What a long beat leaves of a whole one.
    ReactionList<> endOfBeatEvent;  ///< At the end of every bar.
    bool startOnStart = true;
    std::vector<Ref<Metronome>> forks;
    bool forkFlag = false;

    float beatLength() const { return 60.f / float(bpm); }
    float shortBeatLength() const { return beatLength() * shortBeatMultiplier; }
    float longBeatLength() const { return beatLength() * (1 - cutOffMultiplier); }

    void StartThisBeat() { Start(Beats()); }
    void StartNextBeat();
    void Stop() { loop = false; }     ///< After the running bar.
    void Fork() { forkFlag = true; }  ///< The running bar's end starts the forks too.

    void OnFirstFrame() override;

private:
    Routine Beats();
    Routine Strike(std::vector<Ref<Beat>> beats);
};

}  // namespace kova
