#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace kova {

/// A column and a row of a plan, from its top left corner.
using Cell = glm::ivec2;

inline const Cell kNorth{0, -1};  ///< Up the plan, and away from the camera.
inline const Cell kEast{1, 0};
inline const Cell kSouth{0, 1};
inline const Cell kWest{-1, 0};
inline const std::array<Cell, 4> kCompass{kNorth, kEast, kSouth, kWest};

/// The map of a level: what the ground is in each cell, and which character was written there.
class Plan {
public:
    static constexpr float kCellSize = 2;
    static constexpr float kStepHeight = 0.5f;

    enum class Kind { Pit, Floor, Ramp, Wall };

    struct Ground {
        Kind kind = Kind::Pit;
        char paving = '.';
        int steps = 0;  ///< A wall stands at the height of the highest floor beside it, a ramp at its lower end.
        Cell uphill{};
        int rise = 0;
    };

    /// `groundUnder` gives the ground that a legend's character stands on, or 0 to take its neighbours'.
    Plan(const Value& text, std::string_view pavings, const std::function<char(char, Cell)>& groundUnder);

    static bool IsGround(char character, std::string_view pavings);
    static Vec3 Direction(Cell step) { return {step.x, 0, -step.y}; }

    Cell size() const { return size_; }
    std::vector<Cell> cells() const;  ///< In reading order.
    char CharacterAt(Cell cell) const;
    const Ground& operator[](Cell cell) const;  ///< All around the plan is pit.

    bool IsWalkable(Cell cell) const { return (*this)[cell].kind == Kind::Floor || (*this)[cell].kind == Kind::Ramp; }
    /// Whether a full-height wall in this cell would stand between the camera and floor behind it, so that it must
    /// stay low. A wall that faces floor towards the camera is that floor's back wall, and stays tall unless floor
    /// lies right behind it.
    bool HidesFloorBehind(Cell wall) const;
    /// The height of the ground at a point of the cell, given from its centre in world units.
    float HeightAt(Cell cell, Vec3 offset = {}) const;
    /// The middle of the cell, on the ground. Over a pit that is at height 0.
    Vec3 CenterOf(Cell cell) const;

private:
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y; }
    Ground& Edit(Cell cell) { return ground_[cell.y * size_.x + cell.x]; }
    void SpreadGroundTo(std::vector<Cell> unknown);
    void FitRamp(Cell cell);
    void FitWalls();

    std::vector<std::string> rows_;
    Cell size_{};
    std::vector<Ground> ground_;
};

}  // namespace kova
