#pragma once

#include "content/Importer.h"
#include "engine/codec/Encoders.h"

namespace kova::content {

/// Plays a piece that is written in `source`, on the instruments that any file defines.
Recording RecordMusic(Source& source, const Value& song);

}  // namespace kova::content
