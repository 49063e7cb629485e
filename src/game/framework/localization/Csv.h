#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kova {

using CsvRow = std::vector<std::string>;

/// Splits comma-separated text into rows. Nothing is trimmed, a blank line is a row without cells, and a line break
/// inside a quoted value comes out as CR LF. A stray quote inside a quoted value is dropped.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace kova
