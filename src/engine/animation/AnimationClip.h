#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// What a track drives.
enum class ClipChannel {
    Position,  ///< Added to the part's rest position.
    Rotation,  ///< Euler angles, on top of its rest rotation.
    Scale,     ///< Multiplies its rest scale.
    Active,
    Field,  ///< A number, truth value, vector or colour of one of its components.
};

/// How a value travels to a key from the one before.
enum class KeyEase {
    Smooth,  ///< A curve through the neighbouring keys that never overshoots them.
    Linear,
    Step,  ///< Jumps on arrival.
    In,
    Out,
    InOut,
    Back,  ///< Overshoots a little and settles.
    Bounce,
};

struct ClipKey {
    float time = 0;
    Vec4 value;
    Vec4 slope;
    KeyEase ease = KeyEase::Smooth;
};

struct ClipTrack {
    static void Describe(TypeBuilder<ClipTrack>& type);

    std::span<const ClipKey> keys() const;
    /// Takes keys in order of time, and works out their slopes; those of a loop match across its seam.
    void SetKeys(std::vector<ClipKey> keys, bool loops = false);
    Vec4 Sample(float time) const;

    std::string part;  ///< A descendant's name, a path of names, or nothing for the animated object itself.
    ClipChannel channel = ClipChannel::Position;
    std::string field;        ///< "Class.field".
    bool isAbsolute = false;  ///< The keys are the local pose itself, whatever the rest pose is.

private:
    Bytes keys_;
};

/// Calls a method by name on every component of the animated object that has it.
struct ClipEvent {
    static void Describe(TypeBuilder<ClipEvent>& type);

    void Raise(SceneObject& object) const;

    float time = 0;
    std::string method;
    std::optional<std::string> argument;  ///< Read as what the method takes: a number, a text, an asset's path.
    std::string part;                     ///< Calls this part's components instead.
};

/// Keyed motion for a tree of named parts. Tracks whose part is missing are skipped, so one clip serves many models.
class AnimationClip : public Resource {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    float length = 1;  ///< Seconds.
    bool loops = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< In order of time.

    /// Seconds into the clip at a normalised time, which may have passed 1.
    float TimeAt(double normalizedTime) const;
    /// Adds the events from one normalised time up to, but not including, another.
    void CollectEvents(double from, double to, std::vector<const ClipEvent*>& due) const;
};

}  // namespace kova
