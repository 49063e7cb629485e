/*
 * Counts bars of three or four beats and switches things on and off in time with them. One bar is
 * one run of Metronome::Beats, which strikes its lists of Beat components in turn and then starts
 * the bars that follow. A struck beat runs its own Fire routine beside the metronome's, so its
 * pulse does not hold up the count.
 */
#include "game/events/framework/Metronome.h"

namespace kova {

KOVA_ENUM(Beat::BeatType, Off, Short, Half, Long, Full, FullAndOn, Double, Late, LateFull, LateFullAndOn);

KOVA_TYPE(Beat, Component) {
    KOVA_FIELDS(metronome, beatType, isOn, beatOnEvent, beatOffEvent, on, off, doNotTurnOffWhenEnded);
}

// Not left to the first frame, since the metronome above has its own first, and fires at once.
void Beat::OnCreate() {
    if (!metronome) metronome = GetInParents<Metronome>();
}

void Beat::Turn(bool turnOn, bool turnOffWhenEnded) {
    // isOn changes even when the reactions are held back. So a FullAndOn beat that ends silently
    // still runs beatOnEvent the next time.
    if (turnOffWhenEnded && turnOn != isOn) (turnOn ? beatOnEvent : beatOffEvent)();
    isOn = turnOn;
}

Routine Beat::Fire() {
    using enum BeatType;
    const float whole = metronome->beatLength();
    const float half = whole / 2;
    const float brief = metronome->shortBeatLength();

    // Late types wait here and then share a case with an early one. At 120 bpm a beat lasts 0.5 s,
    // so LateFull is on from 0.25 s to 0.5 s.
    if (beatType == Late || beatType == LateFull || beatType == LateFullAndOn) co_await Seconds(half);
    switch (beatType) {
        case Off: co_return Turn(off, true);
        case Short:
        case Late: co_return co_await Pulse(brief);
        case Half:
        case LateFull: co_return co_await Pulse(half);
        case Long: co_return co_await Pulse(metronome->longBeatLength());
        case Full: co_return co_await Pulse(whole);
        case FullAndOn: co_return co_await Pulse(whole, doNotTurnOffWhenEnded);
        case LateFullAndOn: co_return co_await Pulse(half, doNotTurnOffWhenEnded);
        case Double:
            co_await Pulse(brief);
            // Puts the second pulse at the half beat, which needs a short beat under half a beat.
            // At 120 bpm and a multiplier of 0.3 it is on from 0 to 0.15 s and from 0.25 to 0.4 s.
            co_await Seconds(half - brief);
            co_await Pulse(brief);
    }
}

Routine Beat::Pulse(float length, bool reactsToEnd) {
    Turn(on, true);
    co_await Seconds(length);
    Turn(off, reactsToEnd);
}

KOVA_TYPE(Metronome, Component) {
    KOVA_FIELDS(bpm, loop, threeBeats, nextMetronome, firstBeat, secondBeat, thirdBeat, fourthBeat, shortBeatMultiplier,
                cutOffMultiplier, endOfBeatEvent, startOnStart, forks, forkFlag);
    KOVA_METHODS(StartThisBeat, StartNextBeat, Stop, Fork);
}

void Metronome::OnFirstFrame() {
    if (nextMetronome.empty()) nextMetronome.push_back(this);
    if (startOnStart) StartThisBeat();
}

void Metronome::StartNextBeat() {
    for (const auto& next : nextMetronome) next->StartThisBeat();
}

Routine Metronome::Beats() {
    co_await Strike(firstBeat);
    co_await Strike(secondBeat);
    co_await Strike(thirdBeat);
    if (!threeBeats) co_await Strike(fourthBeat);

    // Runs before loop and forkFlag are read, so a Stop or Fork called from here still counts for
    // this bar.
    endOfBeatEvent();
    if (loop) StartNextBeat();
    // Reads and clears the flag in one step, so one Fork call serves one bar. The forks start even
    // when loop is off.
    if (!std::exchange(forkFlag, false)) co_return;
    for (const auto& fork : forks) fork->StartThisBeat();
}

Routine Metronome::Strike(std::vector<Ref<Beat>> beats) {
    // Started, not awaited, so the beats of one list sound together. An empty list still takes a
    // beat's time below.
    for (const auto& beat : beats) beat->Start(beat->Fire());
    co_await Seconds(beatLength());
}

}  // namespace kova
