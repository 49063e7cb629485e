// How the maths types are reflected, and the short ways in which content writes them.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace kova {
namespace {

// A bare number fills a list, so with three axes 2 becomes [2, 2, 2]; a value of another kind
// passes through unchanged.
template <int Count>
Value SameOnEveryAxis(const Value& value) {
    return value.isNumber() ? Value::List(std::vector<Value>(Count, value)) : value;
}

// A list is read as a Vec3 of angles, turned into a rotation and written back out as x, y, z and
// w. Raw components therefore have to come as a map, which passes through.
Value FromEulerAngles(const Value& value) {
    if (!value.isList()) return value;
    return ToValue(Euler(FromValue<Vec3>(value)));
}

Value FromHex(const Value& value) {
    if (value.isNull()) value.Fail("Expected a colour. Put \"#RRGGBB\" in quotes, or it is a comment.");
    if (!value.isString()) return value;
    const std::optional<Color> color = Color::Parse(value.AsString());
    if (!color) value.Fail("Expected a colour such as \"#35D0FF\" or \"#35D0FF80\".");
    return ToValue(*color);
}

// Expands a preset name or a list of keys into the map form of a Curve; a map is already in that
// form.
Value FromKeys(const Value& value) {
    if (value.isMap()) return value;
    if (value.isString()) {
        if (value.AsString() == "linear") return ToValue(Curve::Linear());
        if (value.AsString() == "smooth") return ToValue(Curve::Smooth());
        value.Fail("Expected linear, smooth or a list of [time, value] keys.");
    }

    Curve curve{FromValue<std::vector<Curve::Key>>(value)};
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
        const Value& written = value.items()[i];
        // Only keys written as a list of at most two entries get computed slopes. Longer lists and
        // maps keep the slopes they were read with.
        if (!written.isList() || written.items().size() > 2) continue;

        Curve::Key& key = curve.keys[i];
        // An end key stands in for its missing neighbour, so its slope comes from one side only.
        const Curve::Key& before = curve.keys[i == 0 ? 0 : i - 1];
        const Curve::Key& after = curve.keys[std::min(i + 1, curve.keys.size() - 1)];
        // A key above or below both neighbours keeps its slopes: values 0, 1, 0 give 1 * -1 < 0 in
        // the middle. Equal times are skipped because they would divide by zero, which also covers
        // a lone key.
        const bool isPeak = (key.value - before.value) * (after.value - key.value) < 0;
        if (isPeak || after.time == before.time) continue;
        // For [0, 0], [1, 1], [2, 4] the middle slope is (4 - 0) / (2 - 0) = 2.
        key.inSlope = key.outSlope = (after.value - before.value) / (after.time - before.time);
    }
    return ToValue(curve);
}

void Describe(TypeBuilder<Vec2> type) {
    KOVA_FIELDS(x, y);
    type.Shorthand(SameOnEveryAxis<2>);
}

void Describe(TypeBuilder<Vec3> type) {
    KOVA_FIELDS(x, y, z);
    type.Shorthand(SameOnEveryAxis<3>);
}

void Describe(TypeBuilder<Vec4> type) {
    KOVA_FIELDS(x, y, z, w);
    type.Shorthand(SameOnEveryAxis<4>);
}

void Describe(TypeBuilder<Quat> type) {
    KOVA_FIELDS(x, y, z, w);
    type.Shorthand(FromEulerAngles);
}

void Describe(TypeBuilder<Color> type) {
    KOVA_FIELDS(r, g, b, a);
    type.Shorthand(FromHex);
}

void Describe(TypeBuilder<Curve> type) {
    KOVA_FIELDS(keys);
    type.Shorthand(FromKeys);
}

void Describe(TypeBuilder<Curve::Key> type) { KOVA_FIELDS(time, value, inSlope, outSlope); }
void Describe(TypeBuilder<Rect> type) { KOVA_FIELDS(x, y, width, height); }
void Describe(TypeBuilder<Bounds> type) { KOVA_FIELDS(center, size); }

template <class T>
bool Register(std::string_view name) {
    // The overload of Describe is picked by T. The lambda captures nothing, since RegisterType
    // stores it as a plain function pointer.
    return RegisterType<T>(name, [](TypeInfo& info) { Describe(TypeBuilder<T>(info)); });
}

// Exists for its initialiser, which registers the types during static initialisation.
[[maybe_unused]] const bool kRegistered[] = {
    Register<Vec2>("Vec2"),     Register<Vec3>("Vec3"),   Register<Vec4>("Vec4"),
    Register<Quat>("Quat"),     Register<Color>("Color"), Register<Rect>("Rect"),
    Register<Bounds>("Bounds"), Register<Curve>("Curve"), Register<Curve::Key>("Curve::Key"),
};

}  // namespace
}  // namespace kova
