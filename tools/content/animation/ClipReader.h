#pragma once

#include "engine/animation/AnimationClip.h"

namespace kova {

/// Reads the clips of one source, which may share its named poses and start from each other.
class ClipReader {
public:
    static constexpr std::string_view kSuffix = ".clips.yaml";

    /// `library` maps names to clips, and "poses" to named poses. It must outlive the reader.
    explicit ClipReader(const Value& library) : library_(library) {}

    std::vector<std::string> names() const;
    /// Gives the fields of an `AnimationClip`.
    Value Read(const Value& clip) const;

private:
    /// One value of one part.
    struct Setting {
        ClipTrack track;  ///< Without keys.
        Vec4 value;
        bool isStepped = false;
    };
    using Pose = std::vector<Setting>;

    struct Frame {
        float time;
        KeyEase ease;
        Pose pose;
    };

    Pose ReadPose(const Value& written, const Value& keys, int depth = 0) const;
    const Value& FindPose(const Value& name, const Value& keys) const;
    static Pose ReadPart(const std::string& part, const Value& written);
    static void Overlay(Pose& pose, const Pose& top);
    static Pose Mirrored(Pose pose);

    std::vector<Frame> ReadFrames(const Value& clip, float length) const;
    AnimationClip ReadOriginal(const Value& clip, int depth) const;
    AnimationClip ReadTracks(const Value& clip, int depth = 0) const;
    Value ReadEvents(const Value& clip, float stretch = 1) const;
    static std::vector<ClipKey> KeysOf(const Setting& wanted, std::span<const Frame> frames, const AnimationClip& clip);

    const Value& library_;
};

}  // namespace kova
