// Components that fire wired reactions by themselves. All their waits are in scaled time.
#pragma once

#include "engine/scene/Component.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class WakeEventInvoker : public Component {
public:
    static void Describe(TypeBuilder<WakeEventInvoker>& type);

    ReactionList<> onWake;

private:
    void OnCreate() override { onWake(); }
};

class StartEventInvoker : public Component {
public:
    static void Describe(TypeBuilder<StartEventInvoker>& type);

    ReactionList<> onStart;

private:
    void OnFirstFrame() override { onStart(); }
};

/// Fires at activation, and then at random intervals until it has fired often enough.
class DelayedEventInvoker : public Component {
public:
    static void Describe(TypeBuilder<DelayedEventInvoker>& type);

    FloatRange intervalRange;
    int invokeCount = 1;            ///< Negative is without limit.
    float startInvokeDelay = 0;     ///< Before the very first time only.
    bool invokeOnActivated = true;  ///< Whatever the count says.
    bool resetOnDeactivated = false;
    ReactionList<> targetEvent;

    Routine StartInvoke();
    Routine InvokeEventRepeatedly();
    Routine InvokeEvent();
    void ChangeIntervalMin(float min) { intervalRange.min = min; }
    void ChangeIntervalMax(float max) { intervalRange.max = max; }

private:
    void OnActivated() override { Start(StartInvoke()); }
    void OnDeactivated() override;

    int currentInvokeCount_ = 0;
};

/// Fires for ever, at a steady beat.
class EventRepeater : public Component {
public:
    static void Describe(TypeBuilder<EventRepeater>& type);

    ReactionList<> events;
    float frequency = 1;  ///< Seconds between beats.
    bool repeatOnStart = true;
    float delayedStart = 0;

    void StartRepeat() { Start(Repeat()); }  ///< Each call adds a beat of its own.

private:
    void OnFirstFrame() override;
    Routine Repeat();
};

/// Fires a row of reaction lists one after another, some times over.
class EventSequencer : public Component {
public:
    static void Describe(TypeBuilder<EventSequencer>& type);

    std::vector<ReactionList<>> events;
    bool constantFrequency = true;         ///< Uses only the first of the times.
    std::vector<float> timeBetweenEvents;  ///< After each slot. The last time serves any further slots.
    int runCycle = 1;
    ReactionList<> onCycleFinish;  ///< After the last cycle.
    float cycleFinishEventDelay = 0;

    void Run() { Start(Sequence()); }  ///< Each call adds a run of its own.

private:
    Routine Sequence();
    float TimeAfter(std::size_t slot) const;
};

}  // namespace kova
