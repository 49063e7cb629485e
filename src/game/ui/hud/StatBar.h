#pragma once

#include <span>

#include "engine/core/Math.h"

namespace kova {

class Image;

/// The colour at a share of a gradient whose keys are evenly spread from empty (the first) to full (the last).
Color GradientAt(std::span<const Color> keys, float fraction);
/// Fills a health bar to a share, in the gradient's colour there.
void ShowShare(Image& bar, std::span<const Color> gradient, float fraction);

}  // namespace kova
