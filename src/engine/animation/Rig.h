#pragma once

#include "engine/animation/AnimationClip.h"

namespace kova {

/// Finds "Head" or "Guard/Head" at any depth, preferring active objects; an empty path is the root itself.
Ref<SceneObject> FindPart(SceneObject& root, std::string_view path);

/// A field that clips can key, as "Class.field" or "Class.field.x" names it.
struct KeyedField {
    /// Throws a `DataError` that says what is wrong with the name.
    static KeyedField Parse(std::string_view name);

    bool isStepped() const;  ///< A truth value or an enumerator.

    const TypeInfo* owner = nullptr;
    std::string name;
    const TypeInfo* type = nullptr;
    std::optional<int> lane;  ///< The one number of a vector or colour that is keyed.
};

/// Everything that some clips drive under one object, with its rest values; mixes those clips into a pose.
class Rig {
public:
    /// A clip's tracks, each with the slot it drives. Good for as long as both rig and clip are.
    using Binding = std::vector<std::pair<const ClipTrack*, std::size_t>>;

    /// What becomes of a value that no playing clip keys.
    enum class Unkeyed { ReturnsToRest, Stays };

    /// What it has not met before is taken to be at rest. A mask limits it to the named parts and all below them.
    Binding Bind(SceneObject& root, const AnimationClip& clip, std::span<const std::string> mask = {});

    /// Adds a clip to the layer being mixed. What the weights leave of 1 is taken from the layers below.
    void Mix(const Binding& binding, float time, float weight);
    void FinishLayer(float weight);
    void Apply(Unkeyed unkeyed);

private:
    struct Slot {
        Vec4 Read() const;
        void Write(Vec4 value) const;
        Vec4 Resolve(const ClipTrack& track, Vec4 keyed);
        /// The turn that keyed angles make, kept from the last time: a part that a clip holds still asks for the
        /// same one every frame.
        Quat TurnOf(Vec3 degrees);

        Ref<SceneObject> object;
        ClipChannel channel;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        std::optional<int> lane;

        Vec4 rest;
        Vec4 pose;
        Vec4 layerSum;
        float layerWeight = 0;
        bool isKeyed = false;
        bool wasKeyed = false;
        Vec3 turnDegrees{std::numeric_limits<float>::quiet_NaN()};
        Quat turn;
    };

    std::optional<std::size_t> SlotFor(SceneObject& part, const ClipTrack& track);

    std::vector<Slot> slots_;
};

}  // namespace kova
