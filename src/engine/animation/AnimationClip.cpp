/*
 * Evaluates animation curves and finds the events that playback passes over. `SetKeys` works out
 * the slopes once and stores the keys as raw bytes, which `Sample` reads in place to interpolate
 * between the two keys around a time. Keys and events are timed within the clip, whereas `TimeAt`
 * and `CollectEvents` take positions counted in rounds, where 1 is one full length.
 * `ClipEvent::Raise` then calls a method by name on the components of a part.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Rig.h"
#include "engine/tween/Ease.h"

namespace kova {
namespace {

/// The harmonic mean of the slopes on both sides, which is flat at a turning point and keeps the curve between its
/// keys.
Vec4 SlopeBetween(const Vec4& before, const Vec4& after) {
    Vec4 slope;
    for (int i = 0; i < 4; ++i) {
        // Slopes of 1 and 3 give 6 / 4 = 1.5, less than their average of 2. The test lets through
        // only slopes of the same sign, which also keeps the divisor from being zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

Vec4 SlopeOf(const ClipKey& from, const ClipKey& to) {
    // Two keys at the same time make a jump, which counts as flat instead of dividing by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec4();
}

float Shaped(KeyEase ease, float t) {
    switch (ease) {
        // Holds the earlier key's value until the next key's time, when `Sample` moves on to the
        // next pair.
        case KeyEase::Step: return 0;
        case KeyEase::In: return Easing(Ease::InCubic)(t);
        case KeyEase::Out: return Easing(Ease::OutCubic)(t);
        case KeyEase::InOut: return Easing(Ease::InOutCubic)(t);
        case KeyEase::Back: return Easing(Ease::OutBack)(t);
        case KeyEase::Bounce: return Easing(Ease::OutBounce)(t);
        // `Linear` ends up here. `Smooth` does not get this far, as `Sample` handles it with the
        // slopes.
        default: return t;
    }
}

void Call(const MethodInfo& method, Component& component, const ClipEvent& event) {
    // The address of the whole object, which can differ from that of its `Component` part when a
    // class has several bases.
    void* self = dynamic_cast<void*>(&component);
    if (!method.argument) return method.Call(self);
    if (method.argument->kind == TypeKind::String) return method.Call(self, &*event.argument);

    const Box argument(*method.argument);
    // Arguments are stored as text, so one that isn't a string is first read into a value of the
    // method's own type. `Raise` looks methods up by whether the event has an argument, which is
    // what allows the dereference.
    ReadValue(Value::Word(*event.argument), argument.get());
    method.Call(self, argument.get().address);
}

}  // namespace

KOVA_ENUM(ClipChannel, Position, Rotation, Scale, Active, Field);
KOVA_ENUM(KeyEase, Smooth, Linear, Step, In, Out, InOut, Back, Bounce);
KOVA_TYPE(ClipTrack) { KOVA_FIELDS(part, channel, field, isAbsolute, keys_); }
KOVA_TYPE(ClipEvent) { KOVA_FIELDS(time, method, argument, part); }
KOVA_TYPE(AnimationClip, Resource) { KOVA_FIELDS(length, loops, tracks, events); }

std::span<const ClipKey> ClipTrack::keys() const {
    // A view into `keys_`, good only until that changes. The bytes are a reflected field with the
    // memory layout of `ClipKey`, so altering that struct alters what stored clips mean.
    return {reinterpret_cast<const ClipKey*>(keys_.data()), keys_.size() / sizeof(ClipKey)};
}

void ClipTrack::SetKeys(std::vector<ClipKey> keys, bool loops) {
    // Inner keys only; the two ends keep the slopes they came with unless the clip loops. Writing
    // `i + 1 < size` avoids `size - 1`, which would wrap round for an empty list.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeBetween(SlopeOf(keys[i - 1], keys[i]), SlopeOf(keys[i], keys[i + 1]));
    }
    if (loops && keys.size() > 1) {
        // Both ends share one slope, taken from the last and the first segment, so that the motion
        // has no kink where the loop closes.
        keys.front().slope = keys.back().slope =
            SlopeBetween(SlopeOf(keys.end()[-2], keys.back()), SlopeOf(keys[0], keys[1]));
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(keys.data());
    keys_.assign(bytes, bytes + keys.size() * sizeof(ClipKey));
}

Vec4 ClipTrack::Sample(float time) const {
    const std::span<const ClipKey> all = keys();
    // Needs keys sorted by time. It finds the first key later than `time`, so a time exactly on a
    // key starts from that key, and `span` below is above zero. Times outside the keys get the
    // nearest end's value.
    const auto next = std::ranges::upper_bound(all, time, {}, &ClipKey::time);
    if (next == all.begin()) return all.empty() ? Vec4() : next->value;
    if (next == all.end()) return all.back().value;

    const ClipKey& from = next[-1];
    const ClipKey& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The ease belongs to the key being approached, not the one being left.
    if (to.ease != KeyEase::Smooth) return from.value + (to.value - from.value) * Shaped(to.ease, t);
    // The part of a cubic Hermite curve that comes from the slopes, zero at both keys. From 0 to
    // 10 over one second with both slopes 10, at t = 0.25 the blend gives 1.5625 and the bend
    // 0.9375: together 2.5, a straight line.
    const Vec4 bend = (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
    return from.value + (to.value - from.value) * (t * t * (3 - 2 * t)) + bend;
}

void ClipEvent::Raise(SceneObject& object) const {
    const Ref<SceneObject> target = FindPart(object, part);
    if (!target) return;
    // The count is taken once and the list is indexed afresh each time, so a called method may add
    // components, which this event then passes by.
    for (std::size_t i = 0, count = target->components().size(); i < count; ++i) {
        Component& component = *target->components()[i];
        if (const MethodInfo* found = component.typeInfo().FindMethod(method, argument.has_value())) {
            Guarded(&component, method.c_str(), [&] { Call(*found, component, *this); });
        }
    }
}

float AnimationClip::TimeAt(double normalizedTime) const {
    // At a length of 4, position 2.25 gives 1 in a loop and 4 otherwise. In a loop, -0.25 gives 3.
    return length * float(loops ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0));
}

void AnimationClip::CollectEvents(double from, double to, std::vector<const ClipEvent*>& due) const {
    if (events.empty()) return;
    // An event at the very end of a loop falls on the start of the next round.
    const double lastRound = loops ? std::floor(to) : 0;
    // Starts a round early for events at the very end. With length 2 and an event at 2, going from
    // 1.0 to 1.1 starts at round 0, where the event falls on 0 + 2 / 2 = 1 and is due.
    for (double round = loops ? std::max(0.0, std::floor(from) - 1) : 0; round <= lastRound; ++round) {
        for (const ClipEvent& event : events) {
            const double at = round + event.time / length;
            // `from` counts and `to` does not, so calls that each begin where the last one stopped
            // report an event once. The pointers lead into `events` and hold only while that list
            // is unchanged.
            if (at >= from && at < to) due.push_back(&event);
        }
    }
}

}  // namespace kova
