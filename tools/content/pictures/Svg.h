#pragma once

#include "engine/render/Bitmap.h"

namespace kova {

/// Draws an SVG document at `density` pixels to each unit of its width and height. Throws a `DataError` for one that
/// is damaged, or that needs what the rasteriser would silently leave out.
Bitmap RasteriseSvg(std::string document, float density);

}  // namespace kova
