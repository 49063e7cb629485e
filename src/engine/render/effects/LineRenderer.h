#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace kova {

/// What lines and trails share: a band along some points that turns its face to the camera. Without a textured
/// material it has soft edges; with one, the texture's u runs along it.
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    float startWidth = 0.1f;  ///< World units.
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    float additive = 0;     ///< At 1 it only adds light.
    float core = 0;         ///< The share of its width that burns white, as in a laser.
    bool liesFlat = false;  ///< Faces up, not the camera: a swipe, a path on the floor.

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

    Bounds bounds() const override;
    void Draw(DrawList& list) const override;

protected:
    struct Knot {
        Vec3 position;  ///< In world space.
        float share;    ///< 0 at the start, 1 at the end.
    };

    virtual void ListKnots(std::vector<Knot>& knots) const = 0;

private:
    std::span<const Knot> knots() const;  ///< Good until the next call, on any ribbon.
    void DrawBand(DrawList& list, std::span<const Knot> knots, float widthScale, float whiteness) const;
};

/// A line through points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    std::vector<Vec3> points;
    bool isInWorldSpace = true;  ///< Otherwise the points are local to its object.
    bool isClosed = false;

protected:
    void ListKnots(std::vector<Knot>& knots) const override;
};

/// The fading track of its moving object. It starts at the object and ends at the oldest point.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    TrailRenderer();

    float lifetime = 0.3f;  ///< Scaled seconds.
    float spacing = 0.1f;   ///< The least distance between two points.
    bool isEmitting = true;

    void Clear();

    Bounds bounds() const override;
    void OnDeactivated() override;
    void Animate() override;
    void FetchAhead() const override;

protected:
    void ListKnots(std::vector<Knot>& knots) const override;

private:
    void Note(Vec3 position, double time);
    std::size_t sampleCount() const { return points_.size() - oldest_; }

    // Its points and their times, oldest first, from `oldest_` on: the times of those that go are read from the
    // front, and the bounds read only the points. What went before `oldest_` is dropped once the room is full.
    std::vector<Vec3> points_;
    std::vector<double> times_;
    std::size_t oldest_ = 0;
};

}  // namespace kova
