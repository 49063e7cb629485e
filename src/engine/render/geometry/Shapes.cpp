/*
 * Makes solids as grids of vertices, row after row, which Stitch joins into triangles. Round
 * shapes describe a profile from bottom to top and Revolve it about the y axis; boxes, extrusions
 * and tubes lay out their own rows. Winding follows from the normals through AddFacingTriangle, so
 * a wrong normal also turns a face round. That call drops triangles without area too, which lets
 * rows shrink to a point or lie on top of each other where an edge is to be sharp.
 */
#include "engine/render/geometry/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kova::shapes {
namespace {

constexpr float kQuarterTurn = kPi / 2;
constexpr float kFullTurn = 4 * kQuarterTurn;
/// Neighbouring faces whose normals agree at least this well (about 50 degrees) are shaded as one curve.
constexpr float kSmoothCosine = 0.64f;

/// One point of a profile, with the direction its surface faces: x outwards, y along the axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Positive when b points anticlockwise of a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The unit normal to the right of the way from one point to the next: going up, it is (1, 0). That
// is outwards for a profile that climbs and for an anticlockwise outline. Coinciding points give
// zero, as they have no direction to normalise.
Vec2 RightOf(Vec2 from, Vec2 to) { return from == to ? Vec2(0) : glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

/// Joins the last `rows` rows of `columns` vertices each into a surface.
void Stitch(Geometry& shape, size_t rows, size_t columns) {
    // Call it right after adding the rows, since it counts back from the end. It does not wrap
    // round, so a closed surface must repeat its first column as its last.
    const size_t first = shape.vertices.size() - rows * columns;
    for (size_t row = 0; row + 1 < rows; ++row) {
        for (size_t column = 0; column + 1 < columns; ++column) {
            const uint32_t corner = first + row * columns + column;
            shape.AddFacingTriangle(corner, corner + 1, corner + columns + 1);
            shape.AddFacingTriangle(corner, corner + columns + 1, corner + columns);
        }
    }
}

// Adds both ends, so steps + 1 points, and needs at least one step. A radius of 0 leaves points in
// one place with different normals, which makes a sharp edge.
void AddArc(Profile& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Direction(std::lerp(from, to, float(step) / steps));
        profile.push_back({centre + normal * radius, normal});
    }
}

/// Gives a corner one point when it is gentle and two, one for each face, when it is sharp.
void AddCorner(Profile& profile, Vec2 position, Vec2 normalBefore, Vec2 normalAfter) {
    if (glm::dot(normalBefore, normalAfter) >= kSmoothCosine) {
        profile.push_back({position, glm::normalize(normalBefore + normalAfter)});
        return;
    }
    // The strip between the two points has no area, so Stitch leaves no face there.
    profile.push_back({position, normalBefore});
    profile.push_back({position, normalAfter});
}

// Needs at least two profile points, as the texture coordinate divides by their number less one. A
// radius reaches the corners of the solid: on a four-sided one the flat sides lie at 0.71 of it.
Geometry Revolve(const Profile& profile, int sides) {
    Geometry shape;
    for (size_t row = 0; row < profile.size(); ++row) {
        const auto& [position, normal] = profile[row];
        // One column more than there are sides closes the ring. The remainder puts it exactly on
        // the first, while its texture coordinate ends at 0 instead of starting again at 1.
        for (int side = 0; side <= sides; ++side) {
            // Half a step on, so that a flat side faces forward on four-, six- and eight-sided solids.
            const Vec2 out = Direction(kFullTurn * (side % sides + 0.5f) / sides);
            shape.vertices.push_back({.position = {out.y * position.x, position.y, out.x * position.x},
                                      .normal = {out.y * normal.x, normal.y, out.x * normal.x},
                                      .uv = {1 - float(side) / sides, float(row) / (profile.size() - 1)}});
        }
    }
    Stitch(shape, profile.size(), sides + 1);
    return shape;
}

// A quarter of the sides, rounded to the nearest with halves going up, so that rows are about as
// tall as columns are wide: 12 sides give 3 steps, 6 give 2 and 3 give 1.
int StepsPerQuarter(int sides) { return std::max(1, (sides + 2) / 4); }

// Takes an anticlockwise triangle and counts its edges as inside. Corners are compared by place
// and not by index, so a second outline point on the same spot does not block an ear.
bool Encloses(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    if (point == a || point == b || point == c) return false;
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

/// Closes an extrusion by clipping ears off its anticlockwise outline.
void AddCap(Geometry& shape, const std::vector<Vec2>& outline, float z, float facing) {
    const uint32_t first = shape.vertices.size();
    for (const Vec2& point : outline) {
        shape.vertices.push_back({.position = {point, z}, .normal = {0, 0, facing}, .uv = point});
    }
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Counts the corners refused in a row. After a whole round without an ear, as a self-crossing
    // outline can cause, the loop ends and leaves the rest open.
    for (size_t at = 0, misses = 0; left.size() > 2 && misses < left.size(); at = (at + 1) % left.size()) {
        const uint32_t a = left[(at + left.size() - 1) % left.size()];
        const uint32_t b = left[at];
        const uint32_t c = left[(at + 1) % left.size()];
        const auto isInside = [&](uint32_t i) { return Encloses(outline[a], outline[b], outline[c], outline[i]); };
        // A corner is cut off when it does not bend inwards and no remaining point lies in its
        // triangle. One on a straight line passes as well: it adds no triangle, but leaves the
        // list.
        if (Cross(outline[b] - outline[a], outline[c] - outline[b]) < 0 || std::ranges::any_of(left, isInside)) {
            ++misses;
            continue;
        }
        shape.AddFacingTriangle(first + a, first + b, first + c);
        // The next corner slides into this place and the loop then steps past it, so that cuts are
        // spread round the outline instead of fanning from one point.
        left.erase(left.begin() + at);
        misses = 0;
    }
}

std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline. RightOf then points
    // outwards, and AddCap finds its ears.
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

Geometry SharpBox(Vec3 half) {
    Geometry shape;
    for (const Vec3& normal : {Vec3(1, 0, 0), {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
        // The top and bottom need another up, since the cross product with their own normal would
        // be zero.
        const Vec3 up = normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        const Vec3 right = glm::cross(normal, up);
        for (const Vec2& uv : {Vec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
            const Vec3 corner = normal + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1);
            shape.vertices.push_back({.position = corner * half, .normal = normal, .uv = uv});
        }
        // Stitched face by face, because Stitch takes the last four vertices. Faces share none,
        // which keeps the edges hard.
        Stitch(shape, 2, 2);
    }
    return shape;
}

}  // namespace

Geometry Box(Vec3 size, float bevel, int steps) {
    const Vec3 half = size / 2.f;
    // At most half the shortest side, where the flat part between two bevels has shrunk to
    // nothing.
    bevel = std::min({bevel, half.x, half.y, half.z});
    if (bevel <= 0) return SharpBox(half);

    // A sphere cut into eighths, each pushed out to its corner.
    const Vec3 core = half - bevel;
    Profile profile;
    AddArc(profile, {0, -core.y}, bevel, -kQuarterTurn, 0, steps);
    AddArc(profile, {0, core.y}, bevel, 0, kQuarterTurn, steps);
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const uint32_t perCorner = steps + 1;
    // With 2 steps a corner has 3 columns and the ring 13, the last repeating the first. A
    // corner's last column and the next one's first share an angle but not a place, and the strip
    // between them is the flat side. A bevel needs at least one step.
    const uint32_t columns = 4 * perCorner + 1;

    Geometry shape;
    for (const auto& [position, normal] : profile) {
        for (uint32_t column = 0; column < columns; ++column) {
            const int corner = column / perCorner % 4;
            const Vec2 out = Direction(kQuarterTurn * (corner + float(column % perCorner) / steps));
            const Vec2 flat = corners[corner] * Vec2(core.x, core.z) + out * position.x;
            // The texture is laid on from above, as a share of the box's width and depth.
            shape.vertices.push_back({.position = {flat.x, position.y, flat.y},
                                      .normal = {out.x * normal.x, normal.y, out.y * normal.x},
                                      .uv = flat / Vec2(size.x, size.z) + 0.5f});
        }
    }
    Stitch(shape, profile.size(), columns);
    // In the first and last rows the arc's radius is nil, so each corner's columns meet in one
    // point. Four of these points span the flat bottom or top.
    for (const uint32_t row : {0u, uint32_t(shape.vertices.size() - columns)}) {
        shape.AddFacingTriangle(row, row + perCorner, row + 2 * perCorner);
        shape.AddFacingTriangle(row, row + 2 * perCorner, row + 3 * perCorner);
    }
    return shape;
}

Geometry Sphere(float radius, int sides) {
    Profile profile;
    // An even number of steps puts a row on the equator.
    AddArc(profile, {0, 0}, radius, -kQuarterTurn, kQuarterTurn, 2 * StepsPerQuarter(sides));
    return Revolve(profile, sides);
}

Geometry Dome(float radius, int sides) {
    // The floor comes first, its rim facing down; the arc then starts in the same place facing
    // outwards, so the edge is sharp. The dome stands on y = 0.
    Profile profile = {{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(profile, {0, 0}, radius, 0, kQuarterTurn, StepsPerQuarter(sides));
    return Revolve(profile, sides);
}

Geometry Capsule(float radius, float height, int sides) {
    // Half the straight part. When the height is less than two radii it is 0, and the capsule
    // becomes a sphere.
    const float core = std::max(0.f, height / 2 - radius);
    Profile profile;
    // One side less makes halves round down: 6 sides give 1 step here and not 2.
    AddArc(profile, {0, -core}, radius, -kQuarterTurn, 0, StepsPerQuarter(sides - 1));
    AddArc(profile, {0, core}, radius, 0, kQuarterTurn, StepsPerQuarter(sides - 1));
    return Revolve(profile, sides);
}

Geometry Cylinder(float radius, float height, float bevel, int sides) {
    const float half = height / 2;
    bevel = std::min({bevel, radius, half});
    Profile profile = {{{0, -half}, {0, -1}}};
    // A single step makes the bevel one slanted band, shaded from one face into the other. At a
    // bevel of 0 the band has no area and a hard edge remains.
    AddArc(profile, {radius - bevel, bevel - half}, bevel, -kQuarterTurn, 0, 1);
    AddArc(profile, {radius - bevel, half - bevel}, bevel, 0, kQuarterTurn, 1);
    profile.push_back({{0, half}, {0, 1}});
    return Revolve(profile, sides);
}

Geometry Cone(float bottomRadius, float topRadius, float height, int sides) {
    const Vec2 bottom = {bottomRadius, -height / 2};
    const Vec2 top = {topRadius, height / 2};
    const Vec2 slope = RightOf(bottom, top);
    // Each rim is listed twice, facing the cap and then the slope, so the edge stays sharp. A
    // radius of 1 narrowing to 0 over a height of 2 gives a slope normal of about (0.89, 0.45). At
    // a top radius of 0 the upper cap vanishes.
    return Revolve({{{0, bottom.y}, {0, -1}},
                    {bottom, {0, -1}},
                    {bottom, slope},
                    {top, slope},
                    {top, {0, 1}},
                    {{0, top.y}, {0, 1}}},
                   sides);
}

Geometry Torus(float radius, float thickness, float arc, int sides) {
    constexpr int kTubeSides = 6;
    if (arc >= 360) {
        Profile profile;
        // A whole ring revolves a full circle that stands off the axis, so it has no ends to
        // close.
        AddArc(profile, {radius, 0}, thickness, 0, kFullTurn, kTubeSides);
        return Revolve(profile, sides);
    }
    const int steps = std::max(2, int(std::ceil(sides * arc / 360)));
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        // The arc is in degrees and centred on the forward axis: 90 runs from -45 to 45. Tube
        // closes both ends.
        const Vec2 out = Direction(glm::radians(arc) * (float(step) / steps - 0.5f)) * radius;
        path.emplace_back(out.y, 0, out.x);
    }
    return Tube(path, std::vector(path.size(), thickness), kTubeSides);
}

// Needs at least two points, and they should climb for the surface to face outwards; a stretch
// that descends faces the axis, like the inside of a cup. The ends stay open unless they lie on
// the axis.
Geometry Lathe(std::span<const Vec2> points, int sides) {
    Profile profile;
    for (size_t i = 0; i < points.size(); ++i) {
        // At either end both indices fall on the only neighbouring segment, so the two normals
        // agree and the end gets one point.
        const size_t before = std::max<size_t>(i, 1);
        const size_t after = std::min(i + 1, points.size() - 1);
        AddCorner(profile, points[i], RightOf(points[before - 1], points[before]),
                  RightOf(points[after - 1], points[after]));
    }
    return Revolve(profile, sides);
}

Geometry Extrusion(std::span<const Vec2> outline, float depth, float bevel) {
    const std::vector<Vec2> points = Anticlockwise(outline);
    const float half = depth / 2;
    bevel = std::min(bevel, half);

    Profile rim;
    std::vector<Vec2> rimInset;
    std::vector<Vec2> face;
    // Goes round to the first point again to close the rim. The outline must not be empty, as the
    // indices wrap by its size.
    for (size_t i = 0; i <= points.size(); ++i) {
        const Vec2 point = points[i % points.size()];
        const Vec2 before = RightOf(points[(i + points.size() - 1) % points.size()], point);
        const Vec2 after = RightOf(point, points[(i + 1) % points.size()]);
        // Moves both edges in by the bevel: at a right angle the divisor is 1, and a corner with
        // normals (1, 0) and (0, 1) moves by the bevel in x and in y. The floor of 0.25 keeps a
        // sharp spike from being pulled in too far.
        const Vec2 inset = point - (before + after) * bevel / std::max(0.25f, 1 + glm::dot(before, after));
        AddCorner(rim, point, before, after);
        // Repeats the inset for as many points as AddCorner has added, one or two, so that the
        // lists stay in step.
        rimInset.resize(rim.size(), inset);
        if (i < points.size()) face.push_back(inset);
    }

    Geometry shape;
    for (size_t i = 0; i < rim.size(); ++i) {
        const auto& [position, normal] = rim[i];
        // Each rim point becomes a row of four from back to front: the inset, both ends of the
        // side wall, and the inset again. The bevels are the outer strips, shaded from the cap's
        // normal into the wall's.
        shape.vertices.push_back({.position = {rimInset[i], -half}, .normal = {0, 0, -1}});
        shape.vertices.push_back({.position = {position, bevel - half}, .normal = {normal, 0}});
        shape.vertices.push_back({.position = {position, half - bevel}, .normal = {normal, 0}});
        shape.vertices.push_back({.position = {rimInset[i], half}, .normal = {0, 0, 1}});
    }
    Stitch(shape, rim.size(), 4);
    AddCap(shape, face, -half, -1);
    AddCap(shape, face, half, 1);
    return shape;
}

// Needs at least two points, a radius for each, and a distance between the points on either side
// of an inner one, because the direction is divided by that length.
Geometry Tube(std::span<const Vec3> path, std::span<const float> radii, int sides) {
    Geometry shape;
    Vec3 across(0);
    const auto addRing = [&](size_t i, Vec3 along, float radius, float outward, float forward) {
        const Vec3 up = glm::cross(along, across);
        for (int side = 0; side <= sides; ++side) {
            const Vec2 turn = Direction(kFullTurn * (side % sides) / sides);
            const Vec3 out = across * turn.x + up * turn.y;
            shape.vertices.push_back({.position = path[i] + out * radius,
                                      .normal = glm::normalize(out * outward + along * forward),
                                      .uv = {float(side) / sides, float(i) / (path.size() - 1)}});
        }
    };
    for (size_t i = 0; i < path.size(); ++i) {
        const size_t before = i == 0 ? 0 : i - 1;
        const size_t after = std::min(i + 1, path.size() - 1);
        const float length = glm::distance(path[before], path[after]);
        const Vec3 along = (path[after] - path[before]) / length;
        // Each ring starts from the last one's frame, so that the pipe never twists.
        if (i == 0) across = std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        across = glm::normalize(across - along * glm::dot(across, along));

        // The start is closed by a ring shrunk to the centre and a rim ring, both facing back. The
        // first ring of the wall repeats the rim facing outwards, which keeps the edge hard.
        if (i == 0) {
            addRing(i, along, 0, 0, -1);
            addRing(i, along, radii[i], 0, -1);
        }
        // Tilts the normal where the radius changes: narrowing from 1 to 0.5 over a length of 2
        // leans it forward by 0.25.
        addRing(i, along, radii[i], 1, (radii[before] - radii[after]) / length);
        if (i == after) {
            addRing(i, along, radii[i], 0, 1);
            addRing(i, along, 0, 0, 1);
        }
    }
    // Two more rings at each end than the path has points.
    Stitch(shape, path.size() + 4, sides + 1);
    return shape;
}

Geometry Plane(Vec2 size) {
    Geometry shape;
    for (const Vec2& uv : {Vec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        const Vec2 flat = (uv - 0.5f) * size;
        shape.vertices.push_back({.position = {flat.x, 0, flat.y}, .normal = {0, 1, 0}, .uv = uv});
    }
    // The normals point up, so the one face is wound to be seen from above.
    Stitch(shape, 2, 2);
    return shape;
}

}  // namespace kova::shapes
