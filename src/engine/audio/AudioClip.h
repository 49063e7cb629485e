#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// A sound or a piece of music. It stays compressed until it is played.
class AudioClip : public Resource {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// From the bytes of an Ogg or WAV file; none, and a logged error, when they are damaged.
    static Asset<AudioClip> FromFile(std::string name, Bytes bytes);
    /// A clip that only takes time.
    static Asset<AudioClip> Silence(float seconds);

    float length() const { return length_; }  ///< Seconds.
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
    float length_ = 0;
};

}  // namespace kova
