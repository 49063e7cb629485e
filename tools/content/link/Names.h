#pragma once

#include "content/pipeline/Diagnostics.h"
#include "engine/core/TypeInfo.h"

namespace kova {

/// Checks each field that names something by a bare name (see `TypeBuilder::Names`) in `fields` and in whatever is
/// written inside them: records, lists, maps and objects of subclasses. Call it once everything is compiled and
/// mounted. Every name that nothing answers to is reported, with the nearest one that exists.
void CheckNames(const Value& fields, const TypeInfo& type, Diagnostics& diagnostics);

}  // namespace kova
