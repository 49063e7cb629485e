#pragma once

#include "engine/scene/Component.h"

namespace kova {

struct EventStepSequenceEntry {
    static void Describe(TypeBuilder<EventStepSequenceEntry>& type);

    float waitSeconds = 0;  ///< Before the action. Even 0 takes a frame.
    bool waitInRealtime = false;
    ReactionList<> action;
};

/// A list of timed steps that content wires and a script plays.
struct EventStepSequence {
    static void Describe(TypeBuilder<EventStepSequence>& type);

    bool IsEmpty() const { return entries.empty(); }
    /// Run it on the component that holds this sequence, so that it cannot outlive it.
    kova::Routine Routine() const;

    std::vector<EventStepSequenceEntry> entries;
};

}  // namespace kova
