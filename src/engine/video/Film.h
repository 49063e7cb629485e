#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// Moving pictures, with or without sound.
class Film : public Resource {
public:
    static void Describe(TypeBuilder<Film>& type);

    /// By its resource path, or by its file name ("Opening.mp4") among the shipped "Films".
    static Asset<Film> Find(std::string_view path);

    Bytes bytes;  ///< An MP4 file.
};

}  // namespace kova
