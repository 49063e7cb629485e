/*
 * Runs wired reactions from component callbacks and from routines that wait between firings. The
 * delayed invoker keeps its count in a member, so it carries over to the next activation unless
 * reset, while the repeater and the sequencer keep their progress inside each running routine.
 */
#include "game/framework/sequencing/EventInvokers.h"

namespace kova {

KOVA_TYPE(WakeEventInvoker, Component) { KOVA_FIELDS(onWake); }
KOVA_TYPE(StartEventInvoker, Component) { KOVA_FIELDS(onStart); }

KOVA_TYPE(DelayedEventInvoker, Component) {
    KOVA_FIELDS(intervalRange, invokeCount, startInvokeDelay, invokeOnActivated, resetOnDeactivated, targetEvent);
    KOVA_METHODS(StartInvoke, InvokeEvent, ChangeIntervalMin, ChangeIntervalMax);
}

void DelayedEventInvoker::OnDeactivated() {
    if (resetOnDeactivated) currentInvokeCount_ = 0;
}

Routine DelayedEventInvoker::StartInvoke() {
    // Awaited, so the start delay and first firing are over before the intervals begin. This
    // firing counts too: an invokeCount of 3 leaves two for the loop, and 1 leaves none.
    if (invokeOnActivated) co_await InvokeEvent();
    Start(InvokeEventRepeatedly());
}

Routine DelayedEventInvoker::InvokeEventRepeatedly() {
    while (invokeCount < 0 || currentInvokeCount_ < invokeCount) {
        co_await Seconds(intervalRange.GetRandomValue());
        co_await InvokeEvent();
    }
}

Routine DelayedEventInvoker::InvokeEvent() {
    // The delay applies while the count is 0. Without invokeOnActivated, it follows the first
    // interval.
    if (currentInvokeCount_ <= 0 && startInvokeDelay > 0) co_await Seconds(startInvokeDelay);
    ++currentInvokeCount_;
    targetEvent();
}

KOVA_TYPE(EventRepeater, Component) {
    KOVA_FIELDS(events, frequency, repeatOnStart, delayedStart);
    KOVA_METHODS(StartRepeat);
}

void EventRepeater::OnFirstFrame() {
    if (repeatOnStart) StartRepeat();
}

Routine EventRepeater::Repeat() {
    co_await Seconds(delayedStart);
    while (true) {
        events();
        co_await Seconds(frequency);
    }
}

KOVA_TYPE(EventSequencer, Component) {
    KOVA_FIELDS(events, constantFrequency, timeBetweenEvents, runCycle, onCycleFinish, cycleFinishEventDelay);
    KOVA_METHODS(Run);
}

Routine EventSequencer::Sequence() {
    for (int cycle = 1; cycle <= runCycle; ++cycle) {
        for (std::size_t slot = 0; slot < events.size(); ++slot) {
            events[slot]();
            const bool isLast = cycle == runCycle && slot + 1 == events.size();
            // There is no wait after the very last slot: two cycles of three slots make six
            // firings and five waits.
            if (!isLast) co_await Seconds(TimeAfter(slot));
        }
    }
    if (cycleFinishEventDelay > 0) co_await Seconds(cycleFinishEventDelay);
    onCycleFinish();
}

float EventSequencer::TimeAfter(std::size_t slot) const {
    if (timeBetweenEvents.empty()) return 0;
    // With times {1, 2} and four slots, the waits are 1, 2, 2, 2, or 1 throughout when the
    // frequency is constant.
    return timeBetweenEvents[constantFrequency ? 0 : std::min(slot, timeBetweenEvents.size() - 1)];
}

}  // namespace kova
