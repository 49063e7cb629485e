#pragma once

#include "content/audio/Song.h"
#include "content/audio/SoundRecipe.h"
#include "engine/core/Value.h"

namespace kova::content {

// All throw a `DataError` that points at the mistake.

SoundRecipe ReadSoundRecipe(const Value& source);
Instrument ReadInstrument(const Value& source);
Song ReadSong(const Value& source, const std::function<Instrument(const Value& name)>& findInstrument);

}  // namespace kova::content
