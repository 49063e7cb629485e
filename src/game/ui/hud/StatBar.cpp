/*
 * Blends linearly between the two gradient keys around a share, and paints a bar with the result.
 */
#include "game/ui/hud/StatBar.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace kova {

Color GradientAt(std::span<const Color> keys, float fraction) {
    if (keys.empty()) return Color{};
    if (keys.size() == 1) return keys.front();
    const float scaled = Clamp01(fraction) * float(keys.size() - 1);
    // With three keys a share of 1 scales to 2; the cap makes this 1, so below + 1 stays in range
    // and the weight is 1.
    const std::size_t below = std::min(std::size_t(scaled), keys.size() - 2);
    const Color a = keys[below];
    const Color b = keys[below + 1];
    return a + (b - a) * (scaled - float(below));
}

void ShowShare(Image& bar, std::span<const Color> gradient, float fraction) {
    bar.SetFillAmount(fraction);
    bar.SetColor(GradientAt(gradient, fraction));
}

}  // namespace kova
