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

/// The plan's cells, as far as the level reaches.
class Survey {
public:
    Survey() {
        for (int column = 0; column < kMaxCells; ++column)
            for (int row = 0; row < kMaxCells; ++row) cells_[{column, row}] = GroundAt(column, row);
    }

    const std::map<std::pair<int, int>, Ground>& cells() const { return cells_; }

    Ground At(int column, int row) const {
        const auto found = cells_.find({column, row});
        return found == cells_.end() ? Ground{} : found->second;
    }

    /// The floor `cells` away, with only pit between; none when that is no crossing to try.
    std::optional<Vec3> LandingOver(int column, int row, int dx, int dy, int cells) const {
        const Ground start = At(column, row);
        for (int step = 1; step < cells; ++step)
            if (At(column + step * dx, row + step * dy).kind != Ground::Kind::Pit) return std::nullopt;
        const Ground landing = At(column + cells * dx, row + cells * dy);
        const float rise = landing.height - start.height;
        if (landing.kind != Ground::Kind::Floor || rise > kMaxRise || rise < -kMaxDrop) return std::nullopt;

        const Vec3 from = WithY(CenterOf(column, row), start.height);
        const Vec3 to = WithY(CenterOf(column + cells * dx, row + cells * dy), landing.height);
        if (IsNearGoal(from) || IsNearGoal(to) || IsFenced(from, to)) return std::nullopt;
        return to;
    }

private:
    std::map<std::pair<int, int>, Ground> cells_;
};

constexpr std::pair<int, int> kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Steps up, hopped from the middle of the cell below; gaps of one cell, leapt from the middle and from a stop at the
// rim.
void Leaps(Driver& driver, Arguments&) {
    const Survey survey;
    Pilot pilot(driver);
    std::vector<std::string> falls;
    int tried = 0;
    const auto attempt = [&](Vec3 from, Vec3 to, std::string what, std::optional<Vec3> dashAt = {}) {
        ++tried;
        if (!pilot.Leap(from, to, dashAt)) falls.push_back(std::move(what));
    };
    for (const auto& [cell, start] : survey.cells()) {
        if (start.kind != Ground::Kind::Floor) continue;
        const auto [column, row] = cell;
        const Vec3 from = WithY(CenterOf(column, row), start.height);
        for (const auto [dx, dy] : kWays) {
            const Ground next = survey.At(column + dx, row + dy);
            const Vec3 up = WithY(CenterOf(column + dx, row + dy), next.height);
            const float step = next.height - start.height;
            const bool isStep = next.kind == Ground::Kind::Floor && step >= kMinHop && step <= kMaxRise;
            if (isStep && !IsNearGoal(from) && !IsNearGoal(up) && !IsFenced(from, up))
                attempt(from, up, fmt::format("{},{} up to {},{}", column, row, column + dx, row + dy));

            const std::optional<Vec3> to = survey.LandingOver(column, row, dx, dy, 2);
            if (!to) continue;
            const Vec3 rim = from + Vec3(float(dx), 0, -float(dy)) * (kCellSize / 2 - 0.05f);
            const std::string gap = fmt::format("{},{} to {},{}", column, row, column + 2 * dx, row + 2 * dy);
            attempt(from, *to, gap + " from the middle");
            attempt(rim, *to, gap + " from the rim");
        }
    }
    fmt::print("{} leaps tried, {} fell short\n", tried, falls.size());
    if (!falls.empty()) throw StepFailure(fmt::format("These fall short: {}.", fmt::join(falls, "; ")));
}

// Gaps of two cells, run at from the middle of a cell with a dash tapped on the way, late or early.
void DashLeaps(Driver& driver, Arguments&) {
    const Survey survey;
    Pilot pilot(driver);
    std::vector<std::string> falls;
    int tried = 0;
    for (const auto& [cell, start] : survey.cells()) {
        if (start.kind != Ground::Kind::Floor) continue;
        const auto [column, row] = cell;
        const Vec3 from = WithY(CenterOf(column, row), start.height);
        for (const auto [dx, dy] : kWays) {
            const std::optional<Vec3> to = survey.LandingOver(column, row, dx, dy, 3);
            if (!to) continue;
            for (const float beforeRim : {-0.6f, 0.3f, 1.f}) {
                ++tried;
                const Vec3 dashAt = from + Vec3(float(dx), 0, -float(dy)) * (kCellSize / 2 - beforeRim);
                if (pilot.Leap(from, *to, dashAt)) continue;
                falls.push_back(fmt::format("{},{} to {},{} with a dash {} before the rim", column, row,
                                            column + 3 * dx, row + 3 * dy, beforeRim));
            }
        }
    }
    fmt::print("{} dashed leaps tried, {} fell short\n", tried, falls.size());
    if (!falls.empty()) throw StepFailure(fmt::format("These fall short: {}.", fmt::join(falls, "; ")));
}

const Command kLeaps(
    "leaps", "",
    "runs straight at every step up and every gap of one cell in the level's plan, from the middle of a "
    "cell and from a stop at the rim, and names each that the hero falls short of",
    Leaps);

const Command kDashLeaps("dashleaps", "",
                         "runs straight at every gap of two cells in the level's plan with a dash tapped on the way, "
                         "a unit before the rim and just before it, and names each that the hero falls short of",
                         DashLeaps);

}  // namespace
}  // namespace kova::drive
