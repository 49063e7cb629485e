/*
 * Turns written shapes into painted geometry. ShapeReader::Read joins a list of shapes, and
 * ReadOne settles each in a fixed order: paint, pose, the solid or nested shapes or used model,
 * then repeats and mirror images. Paints come from a Palette, whose entries may name one another,
 * and are handed down to nested shapes, which change what they write themselves. Small readers at
 * the top supply defaults and fail on measures out of range.
 */
#include "content/models/ShapeReader.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Reflection.h"
#include "engine/core/Text.h"
#include "engine/render/geometry/Shapes.h"

namespace kova {
namespace {

constexpr int kDeepestPaint = 16;

float FloatOr(const Value& value, float fallback) { return value.isNull() ? fallback : value.AsFloat(); }

// The fallback is returned unchecked; a written count has to lie between `least` and 256.
int CountOr(const Value& value, int fallback, int least) {
    if (value.isNull()) return fallback;
    if (value.AsInt() < least || value.AsInt() > 256) value.Fail(fmt::format("Expected {} to 256.", least));
    return value.AsInt();
}

/// Three numbers, or one for all three.
Vec3 Vec3Or(const Value& value, Vec3 fallback) {
    if (value.isNull()) return fallback;
    return value.isNumber() ? Vec3(value.AsFloat()) : FromValue<Vec3>(value);
}

/// Measures, of which the first `least` are required and the rest default to 0.
std::vector<float> Measures(const Value& value, std::size_t least, std::size_t most, std::string_view expected) {
    std::vector<float> numbers = value.isList() ? FromValue<std::vector<float>>(value) : std::vector{value.AsFloat()};
    // The size is tested first because the minimum of an empty list is undefined; for that,
    // `least` has to be 1 or more.
    if (numbers.size() < least || numbers.size() > most || std::ranges::min(numbers) < 0) {
        value.Fail(fmt::format("Expected {}, none below 0.", expected));
    }
    // Fills up with zeros: a cone written as [1, 2] becomes 1, 2, 0, which is a top radius of 0.
    numbers.resize(most);
    return numbers;
}

template <class Point>
std::vector<Point> Points(const Value& value, std::size_t least) {
    auto points = FromValue<std::vector<Point>>(value);
    if (points.size() < least) value.Fail(fmt::format("Expected at least {} points.", least));
    // Two equal neighbours would make a stretch without length or direction. The last point is not
    // compared with the first.
    if (std::ranges::adjacent_find(points) != points.end()) value.Fail("A point is given twice in a row.");
    return points;
}

/// Cuts the corners of an open or closed line, `smooth` times.
template <class Point>
std::vector<Point> Smoothed(std::vector<Point> points, const Value& shape, bool isClosed) {
    // A fourth round and more are ignored, because each one nearly doubles the points: a closed
    // triangle has 24 after three.
    for (int round = std::min(CountOr(shape["smooth"], 0, 0), 3); round > 0; --round) {
        std::vector<Point> cut;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The ends of an open line stay where they are.
            if (!isClosed && (i == 0 || i + 1 == points.size())) {
                cut.push_back(points[i]);
                continue;
            }
            // Each corner gives way to two points, a quarter of the way towards either neighbour.
            // The open line (0,0), (4,0), (4,4) becomes (0,0), (3,0), (4,1), (4,4).
            cut.push_back(glm::mix(points[i], points[(i + points.size() - 1) % points.size()], 0.25f));
            cut.push_back(glm::mix(points[i], points[(i + 1) % points.size()], 0.25f));
        }
        points = std::move(cut);
    }
    return points;
}

Geometry ReadTube(const Value& shape, int sides) {
    const std::vector<Vec3> path = Points<Vec3>(shape["tube"], 2);
    const Value& radius = shape.Require("radius");
    const std::vector<float> widths = Measures(radius, 1, path.size(), "a radius, or at most one for each point");
    // Counted from what was written, since `widths` is already filled up with zeros to the length
    // of the path.
    const std::size_t given = radius.isList() ? radius.items().size() : 1;

    std::vector<Vec4> knots;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Spreads the given radii evenly over the points, by number and not by distance. With
        // radii [1, 3] and five points, the second point is at 0.25 and gets 1.5. A single radius
        // gives 0 throughout, so all points share it.
        const float at = float(i * (given - 1)) / float(path.size() - 1);
        // The radius travels as a fourth coordinate, so that smoothing rounds it together with the
        // path.
        knots.emplace_back(path[i], Lerp(widths[int(at)], widths[CeilToInt(at)], at - std::floor(at)));
    }
    std::vector<Vec3> points;
    std::vector<float> radii;
    for (const Vec4& knot : Smoothed(knots, shape, false)) {
        points.emplace_back(knot);
        radii.push_back(knot.w);
    }
    return shapes::Tube(points, radii, sides);
}

// The keys are tried in the order below and the first one found decides the solid.
Geometry ReadSolid(const Value& shape) {
    const float bevel = FloatOr(shape["bevel"], 0);
    // The default differs from solid to solid, but fewer than 3 sides are refused for all of them.
    const auto sides = [&](int usual) { return CountOr(shape["sides"], usual, 3); };

    if (const Value* box = shape.Find("box"))
        return shapes::Box(Vec3Or(*box, kOne), bevel, CountOr(shape["steps"], 1, 1));
    if (const Value* sphere = shape.Find("sphere")) {
        Geometry stretched;
        // A unit sphere is stretched, so the written numbers are radii, and three different ones
        // give an ellipsoid.
        stretched.Append(shapes::Sphere(1, sides(10)), glm::scale(Mat4(1), Vec3Or(*sphere, kOne)));
        return stretched;
    }
    if (const Value* dome = shape.Find("dome")) {
        Geometry stretched;
        stretched.Append(shapes::Dome(1, sides(12)), glm::scale(Mat4(1), Vec3Or(*dome, kOne)));
        return stretched;
    }
    if (const Value* capsule = shape.Find("capsule")) {
        const auto size = Measures(*capsule, 2, 2, "[radius, height]");
        return shapes::Capsule(size[0], size[1], sides(8));
    }
    if (const Value* cylinder = shape.Find("cylinder")) {
        const auto size = Measures(*cylinder, 2, 2, "[radius, height]");
        return shapes::Cylinder(size[0], size[1], bevel, sides(12));
    }
    if (const Value* cone = shape.Find("cone")) {
        const auto size = Measures(*cone, 2, 3, "[radius, height] or [radius, height, top radius]");
        // Content writes the height second and the top radius last, while Cone takes both radii
        // first.
        return shapes::Cone(size[0], size[2], size[1], sides(10));
    }
    if (const Value* torus = shape.Find("torus")) {
        const auto size = Measures(*torus, 2, 2, "[radius, the tube's radius]");
        return shapes::Torus(size[0], size[1], FloatOr(shape["arc"], 360), sides(14));
    }
    if (const Value* plane = shape.Find("plane")) return shapes::Plane(FromValue<Vec2>(*plane));
    if (const Value* lathe = shape.Find("lathe"))
        return shapes::Lathe(Smoothed(Points<Vec2>(*lathe, 2), shape, false), sides(12));
    if (const Value* outline = shape.Find("extrude")) {
        return shapes::Extrusion(Smoothed(Points<Vec2>(*outline, 3), shape, true), shape.Require("depth").AsFloat(),
                                 bevel);
    }
    if (shape.Find("tube")) return ReadTube(shape, sides(6));
    shape.Fail(
        "A shape is one of box, sphere, dome, capsule, cylinder, cone, torus, plane, lathe, extrude, tube, shapes and "
        "use.");
}

/// Narrows or widens a shape towards its top, by one factor or by one for X and one for Z.
void Taper(Geometry& solid, const Value& taper) {
    const Vec2 top = taper.isNumber() ? Vec2(taper.AsFloat()) : FromValue<Vec2>(taper);
    const Bounds bounds = solid.MeasureBounds();
    // A flat shape has no height to taper along, and the slope below would divide by 0.
    if (bounds.size.y <= 0) return;
    // The change of the factor for each unit of height. For a top of 0.5 and a height of 2 it is
    // -0.25, so halfway up the factor is 0.75.
    const Vec2 slope = (top - 1.f) / bounds.size.y;
    for (Vertex& vertex : solid.vertices) {
        // The lower limit keeps the division of the normal finite when the top narrows to 0.
        const Vec2 factor = glm::max(1.f + slope * (vertex.position.y - bounds.min().y), 0.001f);
        // The position before narrowing; the normal below needs it after the vertex has already
        // moved.
        const Vec2 flat(vertex.position.x, vertex.position.z);
        const Vec2 facing = Vec2(vertex.normal.x, vertex.normal.z) / factor;
        vertex.position = {flat.x * factor.x, vertex.position.y, flat.y * factor.y};
        // Normals need the inverse transpose of the change, not the change itself: sideways they
        // are divided by the factor, and the slope tilts them up or down.
        vertex.normal = Normalized(Vec3(facing.x, vertex.normal.y - Dot(facing, flat * slope), facing.y));
    }
}

/// Adds a mirror image for each letter of "x", "xz" and the like; `true` is "x".
void Mirror(Geometry& geometry, const Value& axes) {
    if (axes.isNull()) return;
    for (const char axis : axes.isBool() ? std::string(axes.AsBool() ? "x" : "") : axes.AsString()) {
        if (axis < 'x' || axis > 'z') axes.Fail("Expected the axes to mirror along: x, y, z or several, as in xz.");
        Vec3 flip = kOne;
        flip[axis - 'x'] = -1;
        // Each axis also copies the images made before it, so "xz" ends with four. The copy is
        // needed because the geometry is appended to itself.
        geometry.Append(Geometry(geometry), glm::scale(Mat4(1), flip));
    }
}

}  // namespace

Palette Palette::Over(const Value& entries) const {
    Palette both = *this;
    for (const auto& [name, paint] : entries.members()) {
        // Resolved first, so that `suit: accent` may recolour a part whose own palette has an accent too.
        const auto outer = paint.isString() ? entries_.find(paint.AsString()) : entries_.end();
        // A name that these entries define themselves is left as a name, to be looked up in the
        // joined palette.
        both.entries_[name] = outer == entries_.end() || entries.Find(outer->first) ? paint : outer->second;
    }
    return both;
}

Palette Palette::Under(const Value& entries) const {
    Palette both = *this;
    // emplace leaves a name that is already there untouched.
    for (const auto& [name, paint] : entries.members()) both.entries_.emplace(name, paint);
    return both;
}

Paint Palette::Read(const Value& written, Paint paint, int depth) const {
    if (written.isNull()) return paint;
    if (depth > kDeepestPaint) written.Fail("These colours name one another in a circle.");

    if (written.isMap()) {
        paint = Read(written["color"], paint, depth + 1);
        // Read from a fresh paint, so the foot does not take on the colour above it.
        if (const Value* foot = written.Find("foot")) paint.footColor = Read(*foot, {}, depth + 1).color;
        if (const Value* faceted = written.Find("faceted")) paint.faceted = faceted->AsBool();
        paint.glow = FloatOr(written["glow"], paint.glow);
        paint.gloss = FloatOr(written["gloss"], paint.gloss);
        // Applied after the colour, inherited or not, so tones multiply: 0.5 inside a group with
        // 0.5 leaves a quarter of the brightness. Alpha is put back as it was.
        paint.color = (paint.color * FloatOr(written["tone"], 1)).WithAlpha(paint.color.a);
        return paint;
    }

    const std::string& name = written.AsString();
    if (const auto entry = entries_.find(name); entry != entries_.end()) {
        // Checked for palette entries alone; a whole shape is also read as a paint, and has many
        // other keys.
        if (entry->second.isMap()) entry->second.AllowOnly({"color", "foot", "glow", "gloss", "faceted", "tone"});
        // The current paint goes along, so an entry that sets just `gloss` keeps the colour in
        // force.
        return Read(entry->second, paint, depth + 1);
    }
    const std::optional<Color> color = Color::Parse(name);
    if (!color) {
        const auto names = std::views::keys(entries_);
        written.Fail(fmt::format("'{}' is neither \"#RRGGBB\" nor in the palette.{}", name,
                                 DidYouMean(name, std::vector<std::string>(names.begin(), names.end()))));
    }
    paint.color = *color;
    return paint;
}

WrittenPose WrittenPose::Read(const Value& owner) {
    const Value& turn = owner["turn"];
    // A single number turns about the up axis, so it must not reach Vec3Or, which would use it for
    // all three.
    return {Vec3Or(owner["at"], kZero), turn.isNumber() ? kUp * turn.AsFloat() : Vec3Or(turn, kZero),
            Vec3Or(owner["scale"], kOne)};
}

std::vector<Mat4> ReadRepeats(const Value& owner) {
    const Value* repeat = owner.Find("repeat");
    if (!repeat) return {Mat4(1)};
    repeat->AllowOnly({"count", "step", "turn"});
    const Vec3 step = Vec3Or((*repeat)["step"], kZero);
    const Vec3 turn = WrittenPose::Read(*repeat).turn;

    std::vector<Mat4> poses;
    for (int i = 0, count = CountOr(repeat->Require("count"), 1, 1); i < count; ++i) {
        // Each pose is counted from the start, not from the copy before, and the first is the
        // identity. Callers apply it outside the shape's or part's own pose: something at [0, 0,
        // 2], repeated 4 times with a turn of 90, makes a ring around the origin.
        poses.push_back(PoseMatrix(step * float(i), Euler(turn * float(i)), kOne));
    }
    return poses;
}

Geometry ShapeReader::Read(const Value& shapes, const Paint& paint) const {
    Geometry all;
    for (const Value& shape : shapes.items()) all.Append(ReadOne(shape, paint), Mat4(1));
    return all;
}

Geometry ShapeReader::ReadOne(const Value& shape, const Paint& inherited) const {
    shape.AllowOnly({"box",     "sphere", "dome",   "capsule", "cylinder", "cone",    "torus", "plane", "lathe",
                     "extrude", "tube",   "shapes", "use",     "part",     "palette", "bevel", "steps", "sides",
                     "arc",     "depth",  "radius", "smooth",  "taper",    "at",      "turn",  "scale", "repeat",
                     "mirror",  "color",  "foot",   "glow",    "gloss",    "faceted", "tone"});
    // The shape itself is read as a paint, since `color`, `foot`, `glow` and the rest are among
    // its own keys.
    const Paint paint = palette.Read(shape, inherited);
    const Mat4 pose = WrittenPose::Read(shape).matrix();

    MeshBuilder posed;
    if (const Value* group = shape.Find("shapes")) {
        posed.AddPainted(Read(*group, paint), pose);
    } else if (shape.Find("use")) {
        // A used model is painted from the palette handed over here; the shape's paint does not go
        // with it.
        posed.AddPainted(readUsed(shape, palette), pose);
    } else {
        Geometry solid = ReadSolid(shape);
        // Done before posing, so a taper runs along the solid's own Y axis however the shape is
        // turned.
        if (const Value* taper = shape.Find("taper")) Taper(solid, *taper);
        posed.Add(solid, pose, paint);
    }

    Geometry copies;
    for (const Mat4& repeat : ReadRepeats(shape)) copies.Append(posed.geometry(), repeat);
    // Mirrors across the origin of the list, not of the shape, and after repeating: a shape at x =
    // 1 with "x" gets an image at x = -1, as does each of its repeats.
    Mirror(copies, shape["mirror"]);
    return copies;
}

}  // namespace kova
