#include "driver/Command.h"
#include "driver/Pilot.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/framework/ProjectConstants.h"
#include "game/level/triggers/LevelGoalTrigger.h"

namespace kova::drive {
namespace {

namespace Layers = ProjectConstants::Layers;

constexpr int kMaxCells = 120;     // Along either side of a plan.
constexpr float kHighest = 40;     // Above any floor; the probes start here.
constexpr float kMaxRise = 1.05f;  // What a leap can reach above its start; higher is a wall, not a jump.
constexpr float kMaxDrop = 4;
constexpr float kMinHop = 0.4f;  // A step up of a half unit or more is hopped; less is walked.
constexpr float kNearGoal = 3;   // A leap that would win the level is left alone.

/// What stands in a cell of the level's plan, as its colliders tell.
struct Ground {
    enum class Kind { Pit, Floor, Blocked } kind = Kind::Pit;
    float height = 0;
};

Vec3 CenterOf(int column, int row) { return {float(column) * kCellSize, 0, -float(row) * kCellSize}; }

// Only floor that stays put counts: a moving platform is its own kind of crossing.
Ground GroundAt(int column, int row) {
    const LayerMask solid =
        LayerMask::Of(Layers::DEFAULT, Layers::GROUND, Layers::WALL, Layers::PROP, Layers::BOUNDARY);
    const auto hit =
        Physics::CastRay(CenterOf(column, row) + kUp * kHighest, kDown, 2 * kHighest, solid, Triggers::Ignore);
    if (!hit) return {};
    const bool isFloor = hit->collider->object().layer() == Layers::GROUND && hit->normal.y > 0.99f &&
                         !hit->collider->GetInParents<RigidBody>();
    return {isFloor ? Ground::Kind::Floor : Ground::Kind::Blocked, hit->point.y};
}

bool IsNearGoal(Vec3 point) {
    return std::ranges::any_of(Scenes::FindAll<LevelGoalTrigger>(), [&](const Ref<LevelGoalTrigger>& goal) {
        return Length(Flat(goal->position() - point)) < kNearGoal;
    });
}

bool IsFenced(Vec3 from, Vec3 to) {
    const LayerMask fences = LayerMask::Of(Layers::WALL, Layers::BOUNDARY, Layers::PROP);
    return bool(Physics::CastLine(from + kUp * 0.5f, WithY(to, from.y + 0.5f), fences, Triggers::Ignore));
}

void Leaps(Driver& driver, Arguments&) {
    std::map<std::pair<int, int>, Ground> plan;
    for (int column = 0; column < kMaxCells; ++column)
        for (int row = 0; row < kMaxCells; ++row) plan[{column, row}] = GroundAt(column, row);
    const auto at = [&](int column, int row) {
        const auto found = plan.find({column, row});
        return found == plan.end() ? Ground{} : found->second;
    };

    Pilot pilot(driver);
    std::vector<std::string> falls;
    int tried = 0;
    for (const auto& [cell, start] : plan) {
        if (start.kind != Ground::Kind::Floor) continue;
        for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const auto [column, row] = cell;
            const Ground next = at(column + dx, row + dy);
            const Vec3 from = WithY(CenterOf(column, row), start.height);
            const float step = next.height - start.height;
            if (next.kind == Ground::Kind::Floor && step >= kMinHop && step <= kMaxRise) {
                const Vec3 up = WithY(CenterOf(column + dx, row + dy), next.height);
                if (IsNearGoal(from) || IsNearGoal(up) || IsFenced(from, up)) continue;
                ++tried;
                if (!pilot.Leap(from, up))
                    falls.push_back(fmt::format("{},{} up to {},{}", column, row, column + dx, row + dy));
                continue;
            }
            const Ground landing = at(column + 2 * dx, row + 2 * dy);
            const float rise = landing.height - start.height;
            if (at(column + dx, row + dy).kind != Ground::Kind::Pit || landing.kind != Ground::Kind::Floor) continue;
            if (rise > kMaxRise || rise < -kMaxDrop) continue;

            const Vec3 to = WithY(CenterOf(column + 2 * dx, row + 2 * dy), landing.height);
            if (IsNearGoal(from) || IsNearGoal(to) || IsFenced(from, to)) continue;
            // From the middle of the cell, and from a stop at its rim.
            const Vec3 rim = from + Normalized(to - WithY(from, to.y)) * (kCellSize / 2 - 0.05f);
            for (const auto& [place, how] : {std::pair{from, "the middle"}, {WithY(rim, from.y), "the rim"}}) {
                ++tried;
                if (pilot.Leap(place, to)) continue;
                falls.push_back(fmt::format("{},{} to {},{} from {}", column, row, column + 2 * dx, row + 2 * dy, how));
            }
        }
    }
    fmt::print("{} leaps tried, {} fell short\n", tried, falls.size());
    if (!falls.empty()) throw StepFailure(fmt::format("These leaps fall short: {}.", fmt::join(falls, "; ")));
}

const Command kLeaps(
    "leaps", "",
    "runs straight at every step up and every gap of one cell in the level's plan, from the middle of a "
    "cell and from a stop at the rim, and names each that the hero falls short of",
    Leaps);

}  // namespace
}  // namespace kova::drive
