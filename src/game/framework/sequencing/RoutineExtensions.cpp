/*
 * Each routine waits for a time, another routine or a condition, then calls its action if there is
 * one.
 */
#include "game/framework/sequencing/RoutineExtensions.h"

namespace kova {

Routine RoutineExtensions::WaitFor(Component& /*target*/, float seconds, Action action) {
    co_await Seconds(seconds);
    if (action) action();
}

Routine RoutineExtensions::WaitFor(Component& target, Routine routine, Action action) {
    // The inner routine runs on the target too.
    co_await target.Start(std::move(routine));
    if (action) action();
}

Routine RoutineExtensions::WaitForWhere(Component& /*target*/, std::function<bool()> predicate, Action action) {
    co_await Until(predicate);
    if (action) action();
}

}  // namespace kova
