#pragma once

#include "content/audio/Song.h"
#include "content/audio/SoundRecipe.h"
#include "engine/core/Value.h"

namespace kova::content {

// Both throw a `DataError` that points at the mistake.

SoundRecipe ReadSoundRecipe(const Value& source);
/// `band` holds the instruments by name.
Song ReadSong(const Value& source, const Value& band);

}  // namespace kova::content
