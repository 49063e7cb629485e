#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Routines that wait and then act. Each is started on `target`, and ends with it. The action may be empty.
class RoutineExtensions {
public:
    using Action = std::function<void()>;

    static Routine WaitFor(Component& target, float seconds, Action action);
    static Routine WaitFor(Component& target, Routine routine, Action action);
    static Routine WaitForWhere(Component& target, std::function<bool()> predicate, Action action);
};

}  // namespace kova
