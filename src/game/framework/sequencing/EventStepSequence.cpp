/*
 * Plays the wired steps in order, waiting before each action in real or scaled time.
 */
#include "game/framework/sequencing/EventStepSequence.h"

namespace kova {

KOVA_TYPE(EventStepSequenceEntry) { KOVA_FIELDS(waitSeconds, waitInRealtime, action); }
KOVA_TYPE(EventStepSequence) { KOVA_FIELDS(entries); }

Routine EventStepSequence::Routine() const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The copy stays valid even if the action changes the list.
        const EventStepSequenceEntry entry = entries[i];
        co_await (entry.waitInRealtime ? RealSeconds(entry.waitSeconds) : Seconds(entry.waitSeconds));
        entry.action();
    }
}

}  // namespace kova
