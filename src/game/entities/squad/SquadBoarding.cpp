/*
 * Steers squad mates along a shared path to their seats and holds a departure until they sit or
 * time runs out. Board picks the mates, places them and gives each a list of points. Tick then
 * moves every runner towards its next point, and Departing watches their progress through
 * isEveryoneSeated. Board has to come before Depart, because an empty list of runners counts as
 * seated.
 */
#include "game/entities/squad/SquadBoarding.h"

#include "game/data/run/RunState.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova {

KOVA_TYPE(SquadBoarding, Component) {
    KOVA_FIELDS(starts, way, seats, arriveDistance, pace, maxWait, onDepart);
    KOVA_METHODS(Board, Depart);
}

void SquadBoarding::Board() {
    if (hasBoarded_) return;
    hasBoarded_ = true;

    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    const Ref<PlayerEntity> leader = squad->selectedPlayer();
    std::size_t place = 0;
    for (const Ref<PlayerEntity>& mate : squad->players()) {
        // Skipped mates use up no place: if the second of three is down and the first leads, the
        // third gets starts[0] and seats[0].
        if (mate == leader || mate->hp() <= 0) continue;
        // The shorter list sets the limit, and mates beyond it stay where they are.
        if (place >= starts.size() || place >= seats.size()) break;

        mate->object().SetPosition(starts[place]->position());
        // A mate on its run is steered here, not by the pad, and stays steerable while the story holds the leader.
        EntityCharacterController& movement = *mate->characterController;
        movement.shouldProcessInput = false;
        movement.canControl = true;
        mate->speedMultiplier = pace;
        // Each runner gets its own copy ending in its own seat, so two shared points make a list
        // of three.
        std::vector<Ref<SceneObject>> points = way;
        points.push_back(seats[place]);
        runners_.push_back({mate, std::move(points)});
        ++place;
    }
}

void SquadBoarding::Depart() { Start(Departing()); }

Routine SquadBoarding::Departing() {
    const double deadline = Time::now() + maxWait;
    co_await Until([this, deadline] { return isEveryoneSeated() || Time::now() >= deadline; });
    onDepart();
}

// A mate that vanishes on the way never reaches its last point, so only the deadline in Departing
// ends the wait for it.
bool SquadBoarding::isEveryoneSeated() const {
    return std::ranges::all_of(runners_, [](const Runner& runner) { return runner.next >= runner.way.size(); });
}

void SquadBoarding::Tick() {
    if (IsGamePaused()) return;
    for (Runner& runner : runners_) {
        if (!runner.mate || runner.next >= runner.way.size()) continue;

        EntityCharacterController& movement = *runner.mate->characterController;
        // Positions are read anew each tick, so a seat on a moving deck is followed.
        const Vec3 offset = Flat(runner.way[runner.next]->position() - runner.mate->position());
        // Squares are compared to spare a root: with 0.3 the limit is 0.09, and an offset of 0.2
        // on both ground axes (0.08) has arrived. Past this test the offset is never zero, so it
        // can be normalized.
        if (LengthSquared(offset) > arriveDistance * arriveDistance) {
            movement.SetPlanarMovementDirection(Normalized(offset));
            continue;
        }
        // At a point along the way the mate keeps its heading until the next tick, and only the
        // last point stops it.
        if (++runner.next < runner.way.size()) continue;
        movement.Stop();
        movement.SetPlanarMovementDirection(kZero);
        runner.mate->speedMultiplier = runner.mate->initialSpeedMultiplier;
    }
}

}  // namespace kova
