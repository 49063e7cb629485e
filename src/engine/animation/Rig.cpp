/*
 * Turns animation clips into values on scene objects. `Bind` matches a clip's tracks to slots, one
 * for each distinct thing driven, and notes the value found there as its rest. Each frame, `Mix`
 * adds weighted samples to a slot's layer sum, `FinishLayer` blends that sum over the pose so far,
 * and `Apply` writes the pose and sets it back to rest for the next frame. Bindings hold slot
 * indexes, so slots may be appended but never removed or reordered. Values of all kinds travel as
 * a `Vec4`, with single numbers in x.
 */
#include "engine/animation/Rig.h"

#include <cstring>

namespace kova {
namespace {

Vec4 AsVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }
// `Quat` takes w first, while the vector keeps it last.
Quat AsQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }

/// A rotation has two spellings, and only the nearer one blends the short way.
Vec4 Facing(Vec4 rotation, Vec4 other) { return glm::dot(rotation, other) < 0 ? -rotation : rotation; }

// Depth first: a child is tested before what lies below it, and all of that before the next
// sibling. Skipping an inactive child skips everything below it, but a doomed child is only passed
// over itself.
SceneObject* FindBelow(const SceneObject& parent, std::string_view name, Inactive inactive) {
    for (const Ref<SceneObject>& child : parent.children()) {
        if (inactive == Inactive::Skip && !child->isActive()) continue;
        if (child->name() == name && !child->isDoomed()) return child.get();
        if (SceneObject* found = FindBelow(*child, name, inactive)) return found;
    }
    return nullptr;
}

// These types are copied to and from a `Vec4` byte by byte, so one added here must be plain floats
// and no larger than four of them.
bool IsMadeOfFloats(const TypeInfo* type) {
    return type == &TypeOf<float>() || type == &TypeOf<Vec2>() || type == &TypeOf<Vec3>() || type == &TypeOf<Color>();
}

}  // namespace

Ref<SceneObject> FindPart(SceneObject& root, std::string_view path) {
    if (path.empty()) return root;
    const std::string_view name = path.substr(0, path.find('/'));
    SceneObject* found = FindBelow(root, name, Inactive::Skip);
    if (!found) found = FindBelow(root, name, Inactive::Include);
    // "Guard/Head" goes on with "Head" below the guard. For the last name, `min` keeps the start
    // within the path, where `substr` would throw, and the empty remainder returns the object
    // found. The first match is final: a second "Guard" isn't tried when the first has no "Head".
    return found ? FindPart(*found, path.substr(std::min(name.size() + 1, path.size()))) : nullptr;
}

KeyedField KeyedField::Parse(std::string_view name) {
    const std::vector<std::string> words = Split(name, '.');
    if (words.size() != 2 && words.size() != 3) throw DataError(fmt::format("'{}' is not Class.field.", name));

    std::vector<std::string> known;
    const TypeInfo* owner = TypeInfo::Find(words[0]);
    if (!owner || !owner->IsA(TypeOf<Component>())) {
        for (const TypeInfo* type : TypeInfo::described()) known.push_back(type->name);
        throw DataError(fmt::format("Unknown component '{}'.{}", words[0], DidYouMean(words[0], known)));
    }
    const FieldInfo* field = owner->FindField(words[1]);
    if (!field) {
        for (const FieldInfo& each : owner->fields()) known.emplace_back(each.name);
        throw DataError(fmt::format("{} has no field '{}'.{}", owner->name, words[1], DidYouMean(words[1], known)));
    }

    KeyedField keyed{owner, words[1], field->type};
    bool canBeKeyed = IsMadeOfFloats(keyed.type) || keyed.type->kind == TypeKind::Int || keyed.isStepped();
    if (words.size() == 3) {
        const std::size_t lane = std::string_view(keyed.type == &TypeOf<Color>() ? "rgba" : "xyz").find(words[2]);
        // The size test turns away "xy", which `find` also locates at 0. The lane must exist in
        // the type: z is 2, too high for a `Vec2` with its two floats. An unknown letter gives
        // `npos`, which fails the same way.
        canBeKeyed = IsMadeOfFloats(keyed.type) && words[2].size() == 1 && lane < keyed.type->size / sizeof(float);
        keyed.lane = int(lane);
    }
    if (!canBeKeyed) throw DataError(fmt::format("'{}' is no number, truth value, vector or colour.", name));
    return keyed;
}

bool KeyedField::isStepped() const { return type->kind == TypeKind::Bool || type->kind == TypeKind::Enum; }

Vec4 Rig::Slot::Read() const {
    switch (channel) {
        case ClipChannel::Position: return {object->localPosition(), 0};
        case ClipChannel::Rotation: return AsVec4(object->localRotation());
        case ClipChannel::Scale: return {object->localScale(), 0};
        case ClipChannel::Active: return {object->isActive(), 0, 0, 0};
        case ClipChannel::Field: break;
    }
    // The cast gives the address of the whole object rather than of its `Component` base, to match
    // a field looked up on the object's actual class.
    const Typed stored = field->In(dynamic_cast<void*>(component.get()));
    if (stored.type->kind == TypeKind::Bool) return {stored.as<bool>(), 0, 0, 0};
    if (!IsMadeOfFloats(stored.type)) return {stored.as<int>(), 0, 0, 0};
    Vec4 value;
    std::memcpy(&value.x, stored.address, stored.type->size);
    return lane ? Vec4(value[*lane], 0, 0, 0) : value;
}

void Rig::Slot::Write(Vec4 value) const {
    // The references are tested before `Read` follows them. An unchanged value stops here, so that
    // no setter runs for it.
    if (!object || (field && !component) || value == Read()) return;
    const bool truth = value.x >= 0.5f;
    switch (channel) {
        case ClipChannel::Position: return object->SetLocalPosition(Vec3(value));
        case ClipChannel::Rotation: return object->SetLocalRotation(AsQuat(value));
        case ClipChannel::Scale: return object->SetLocalScale(Vec3(value));
        case ClipChannel::Active: return object->SetActive(truth);
        case ClipChannel::Field: break;
    }
    void* record = dynamic_cast<void*>(component.get());
    if (field->type->kind == TypeKind::Bool) return field->Assign(record, &truth);
    if (!IsMadeOfFloats(field->type)) {
        const int whole = RoundToInt(value.x);
        return field->Assign(record, &whole);
    }
    // One lane is merged into the field's present value: 9 keyed on y turns (1, 2, 3) into (1, 9,
    // 3). The number is saved first, because the copy overwrites x.
    if (lane) {
        const float keyed = value.x;
        std::memcpy(&value.x, field->In(record).address, field->type->size);
        value[*lane] = keyed;
    }
    field->Assign(record, &value);
}

// The starting NaN makes the first call work out the turn. The memory is the slot's, so clips with
// different angles on one slot replace each other's.
Quat Rig::Slot::TurnOf(Vec3 degrees) {
    // Compared bit for bit, so that the answer is always the one worked out afresh; a NaN never matches.
    if (std::memcmp(&degrees, &turnDegrees, sizeof(Vec3)) != 0 || degrees != degrees) {
        turnDegrees = degrees;
        turn = Euler(degrees);
    }
    return turn;
}

Vec4 Rig::Slot::Resolve(const ClipTrack& track, Vec4 keyed) {
    if (channel == ClipChannel::Rotation) {
        const Quat turn = TurnOf(Vec3(keyed));
        // Opposite spellings would cancel out in the weighted sum, so each turn is made to face
        // what the layer holds already.
        return Facing(AsVec4(track.isAbsolute ? turn : AsQuat(rest) * turn), layerSum);
    }
    if (track.isAbsolute) return keyed;
    // Relative keys build on the rest value: position 1 keyed with 2 gives 3, scale 2 keyed with
    // 1.5 gives 3. Switches and fields are taken as keyed.
    return channel == ClipChannel::Position ? rest + keyed : channel == ClipChannel::Scale ? rest * keyed : keyed;
}

Rig::Binding Rig::Bind(SceneObject& root, const AnimationClip& clip, std::span<const std::string> mask) {
    Binding binding;
    for (const ClipTrack& track : clip.tracks) {
        const Ref<SceneObject> part = FindPart(root, track.part);
        const auto coversPart = [&](const std::string& name) {
            const Ref<SceneObject> top = FindPart(root, name);
            return top && part->IsUnder(*top);
        };
        // The part is tested first because `coversPart` follows it. A track without a part, or
        // outside a mask that isn't empty, is left out without an error.
        if (!part || (!mask.empty() && std::ranges::none_of(mask, coversPart))) continue;
        if (const auto slot = SlotFor(*part, track)) binding.emplace_back(&track, *slot);
    }
    return binding;
}

std::optional<std::size_t> Rig::SlotFor(SceneObject& part, const ClipTrack& track) {
    Slot wanted{part, track.channel};
    if (track.channel == ClipChannel::Field) {
        const KeyedField keyed = KeyedField::Parse(track.field);
        const auto owner = std::ranges::find_if(part.components(),
                                                [&](const auto& each) { return each->typeInfo().IsA(*keyed.owner); });
        if (owner == part.components().end()) return std::nullopt;
        wanted.component = owner->get();
        // Looked up on the component's own class, which may derive from the one that the track
        // names.
        wanted.field = wanted.component->typeInfo().FindField(keyed.name);
        wanted.lane = keyed.lane;
    }

    // Clips that key the same thing share a slot and so blend. A whole vector and one of its lanes
    // are separate slots, and the one bound later is written last.
    const auto identity = [](const Slot& slot) { return std::tie(slot.object, slot.channel, slot.field, slot.lane); };
    const auto known = std::ranges::find(slots_, identity(wanted), identity);
    if (known != slots_.end()) return known - slots_.begin();
    // Only a new slot reads its rest value. Reading it again for a known one could take an
    // animated pose for rest.
    wanted.pose = wanted.rest = wanted.Read();
    slots_.push_back(wanted);
    return slots_.size() - 1;
}

void Rig::Mix(const Binding& binding, float time, float weight) {
    if (weight <= 0) return;
    for (const auto& [track, index] : binding) {
        Slot& slot = slots_[index];
        slot.layerSum += slot.Resolve(*track, track->Sample(time)) * weight;
        slot.layerWeight += weight;
    }
}

void Rig::FinishLayer(float weight) {
    for (Slot& slot : slots_) {
        if (slot.layerWeight == 0) continue;
        const bool isRotation = slot.channel == ClipChannel::Rotation;
        const Vec4 below = isRotation ? Facing(slot.pose, slot.layerSum) : slot.pose;
        // A clip of weight 0.5 that samples 10 leaves a sum of 5. Over a pose of 2, with a layer
        // weight of 1, that gives 2 * 0.5 + 5 = 6.
        slot.pose = below * (1 - slot.layerWeight * weight) + slot.layerSum * weight;
        // A weighted sum of unit quaternions is generally shorter than 1.
        if (isRotation) slot.pose = glm::normalize(slot.pose);
        slot.layerSum = {};
        slot.layerWeight = 0;
        slot.isKeyed = true;
    }
}

void Rig::Apply(Unkeyed unkeyed) {
    // By index: switching a part on runs game code, which may bind more clips.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // A pose is put back every frame, in case `LateTick` bent it. Switches and fields are the game's again.
        const bool isPose = slot.channel != ClipChannel::Active && slot.channel != ClipChannel::Field;
        // Worked out before the flags below are moved on. A switch or field that is no longer
        // keyed gets its rest value once, in the first frame without a key.
        const bool writes = slot.isKeyed || (unkeyed == Unkeyed::ReturnsToRest && (isPose || slot.wasKeyed));
        const Vec4 pose = std::exchange(slot.pose, slot.rest);
        slot.wasKeyed = std::exchange(slot.isKeyed, false);
        // Last, because game code run by it may grow `slots_` and leave `slot` dangling.
        if (writes) slot.Write(pose);
    }
}

}  // namespace kova
