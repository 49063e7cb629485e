#pragma once

#include "engine/core/Value.h"

namespace kova {

/// Reads one YAML document, with anchors and `<<` merges. `file` must outlive the result. Throws a `DataError`.
Value ParseYaml(const std::string& text, const char* file);

}  // namespace kova
