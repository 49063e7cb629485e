/*
 * Loads a film by path without its ".mp4", and tries the same path under "Films/" if that finds
 * nothing.
 */
#include "engine/video/Film.h"

#include "engine/io/Resources.h"

namespace kova {

KOVA_TYPE(Film, Resource) { KOVA_FIELDS(bytes); }

Asset<Film> Film::Find(std::string_view path) {
    constexpr std::string_view kExtension = ".mp4";
    if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
    const Asset<Film> film = Resources::Load<Film>(path);
    return film ? film : Resources::Load<Film>("Films/" + std::string(path));
}

}  // namespace kova
