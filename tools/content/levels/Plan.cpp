/*
 * Reads a level's plan, one character to a cell, into ground with kinds, heights and ramps. The
 * constructor works in a fixed order: cells whose ground is known are set down first, the rest
 * take the floor of their neighbours, then ramps and last walls get their heights from the ground
 * around them. Lookups past the edge give a pit, so these passes can ask for neighbours without
 * checking bounds.
 */
#include "content/levels/Plan.h"

#include "engine/core/Text.h"

namespace kova {
namespace {

constexpr std::string_view kRamps = "^>v<";  ///< Each points uphill, in the order of the compass.

Plan::Ground GroundOf(char character) {
    if (character == ' ') return {};
    if (character == '#') return {Plan::Kind::Wall};
    if (character >= '0' && character <= '9') return {Plan::Kind::Floor, '.', character - '0'};
    if (const std::size_t way = kRamps.find(character); way != std::string_view::npos)
        return {.kind = Plan::Kind::Ramp, .uphill = kCompass[way]};
    return {Plan::Kind::Floor, character};
}

}  // namespace

Plan::Plan(const Value& text, std::string_view pavings, const std::function<char(char, Cell)>& groundUnder)
    : rows_(Split(text.AsString(), '\n')) {
    for (const std::string& row : rows_) size_ = {std::max(size_.x, int(row.size())), size_.y + 1};
    ground_.resize(size_.x * size_.y);

    std::vector<Cell> unknown;
    for (const Cell& cell : cells()) {
        const char written = CharacterAt(cell);
        const char ground = IsGround(written, pavings) ? written : groundUnder(written, cell);
        if (ground == 0) {
            unknown.push_back(cell);
        } else {
            Edit(cell) = GroundOf(ground);
        }
    }
    SpreadGroundTo(std::move(unknown));
    for (const Cell& cell : cells()) {
        if ((*this)[cell].kind == Kind::Ramp) FitRamp(cell);
    }
    FitWalls();
}

bool Plan::IsGround(char character, std::string_view pavings) {
    const std::string ground = " #0123456789" + std::string(kRamps) + std::string(pavings);
    return ground.find(character) != std::string::npos;
}

std::vector<Cell> Plan::cells() const {
    std::vector<Cell> all;
    for (int row = 0; row < size_.y; ++row) {
        for (int column = 0; column < size_.x; ++column) all.emplace_back(column, row);
    }
    return all;
}

// Rows may differ in length: a short one is read as if filled up with spaces, which are pits.
char Plan::CharacterAt(Cell cell) const {
    return Contains(cell) && cell.x < std::ssize(rows_[cell.y]) ? rows_[cell.y][cell.x] : ' ';
}

const Plan::Ground& Plan::operator[](Cell cell) const {
    static const Ground pit;
    return Contains(cell) ? ground_[cell.y * size_.x + cell.x] : pit;
}

// `along` runs from 0 at the foot of a ramp to 1 at its top. With steps 1 and rise 2, the centre
// lies at 1 + 2 * 0.5 = 2 steps.
float Plan::HeightAt(Cell cell, Vec3 offset) const {
    const Ground& ground = (*this)[cell];
    const float along = 0.5f + Dot(offset, Direction(ground.uphill)) / kCellSize;
    return (float(ground.steps) + float(ground.rise) * along) * kStepHeight;
}

// Behind a wall two cells deep, the back row's height alone would cover the floor past the front row.
bool Plan::HidesFloorBehind(Cell wall) const {
    if (IsWalkable(wall + kNorth)) return true;
    if (IsWalkable(wall + kSouth)) return false;
    return IsWalkable(wall + kNorth + kEast) || IsWalkable(wall + kNorth + kWest) ||
           ((*this)[wall + kNorth].kind == Kind::Wall && IsWalkable(wall + kNorth + kNorth));
}

Vec3 Plan::CenterOf(Cell cell) const { return WithY(Direction(cell) * kCellSize, HeightAt(cell)); }

/// Gives each cell the floor that most of its neighbours have, working inwards where such cells lie side by side.
void Plan::SpreadGroundTo(std::vector<Cell> unknown) {
    for (bool hasSpread = true; hasSpread;) {
        // Written back only after the round, so the outcome does not depend on the order of
        // `unknown`. In a run of three between two floors, the outer two settle first and the
        // middle one in the next round.
        std::vector<std::pair<Cell, Ground>> settled;
        std::erase_if(unknown, [&](Cell cell) {
            std::vector<Ground> floors;
            for (const Cell& step : {kWest, kEast, kSouth, kNorth}) {
                if ((*this)[cell + step].kind == Kind::Floor) floors.push_back((*this)[cell + step]);
            }
            const auto popularity = [&](const Ground& floor) {
                return std::ranges::count_if(floors, [&](const Ground& other) {
                    return other.paving == floor.paving && other.steps == floor.steps;
                });
            };
            // On a tie the first in the order west, east, south, north wins.
            if (!floors.empty()) settled.emplace_back(cell, std::ranges::max(floors, {}, popularity));
            return !floors.empty();
        });
        for (const auto& [cell, ground] : settled) Edit(cell) = ground;
        hasSpread = !settled.empty();
    }
    // No floor borders on these, directly or through other such cells.
    for (const Cell& cell : unknown) Edit(cell) = {Kind::Floor};
}

void Plan::FitRamp(Cell cell) {
    Ground& ramp = Edit(cell);
    // Between a downhill cell at 1 step and an uphill one at 3 this gives steps 1 and rise 2. An
    // uphill cell that is lower gives a flat ramp.
    ramp.steps = (*this)[cell - ramp.uphill].steps;
    ramp.rise = std::max(0, (*this)[cell + ramp.uphill].steps - ramp.steps);
}

void Plan::FitWalls() {
    for (const Cell& cell : cells()) {
        if ((*this)[cell].kind != Kind::Wall) continue;
        // Covers the 3 by 3 block around the wall, corners included, and keeps the greatest step
        // count.
        for (int i = 0; i < 9; ++i) {
            const Cell beside = cell + Cell(i % 3 - 1, i / 3 - 1);
            if (IsWalkable(beside)) Edit(cell).steps = std::max((*this)[cell].steps, (*this)[beside].steps);
        }
    }
}

}  // namespace kova
