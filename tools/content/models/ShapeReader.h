#pragma once

#include <functional>
#include <map>

#include "engine/core/Value.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace kova {

/// Paints by name. An entry is written like any paint, so it may name another.
class Palette {
public:
    /// This palette with the entries of a map from content in front of its own, or behind them.
    Palette Over(const Value& entries) const;
    Palette Under(const Value& entries) const;

    /// Reads "#RRGGBB", a name, or a map with `color` and any of `foot`, `glow`, `gloss`, `faceted` and `tone`, which
    /// changes `paint`. Other members of the map are ignored.
    Paint Read(const Value& written, Paint paint = {}, int depth = 0) const;

private:
    std::map<std::string, Value> entries_;
};

/// The pose written as `at`, `turn` and `scale`.
struct WrittenPose {
    static WrittenPose Read(const Value& owner);

    Mat4 matrix() const { return PoseMatrix(at, Euler(turn), scale); }

    Vec3 at;
    Vec3 turn;
    Vec3 scale{1};
};

/// The poses of the copies that `repeat: {count, step, turn}` asks for; just the identity without it.
std::vector<Mat4> ReadRepeats(const Value& owner);

/// Turns content's lists of shapes into geometry.
struct ShapeReader {
    Geometry Read(const Value& shapes, const Paint& paint = {}) const;

    Palette palette;
    /// Gives the whole geometry of the model that a shape names with `use`.
    std::function<Geometry(const Value& shape, const Palette& palette)> readUsed;

private:
    Geometry ReadOne(const Value& shape, const Paint& inherited) const;
};

}  // namespace kova
