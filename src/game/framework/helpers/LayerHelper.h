#pragma once

#include "engine/core/Layers.h"

namespace kova {

class SceneObject;

/// Layer masks to and from numbers and names. Unknown names add nothing, and an unnamed layer's name is empty.
class LayerHelper {
public:
    static bool ContainsLayer(LayerMask mask, int layer) { return mask.Contains(layer); }

    static std::vector<int> MaskToLayerNumbers(LayerMask mask);
    static std::vector<std::string> MaskToLayerNames(LayerMask mask);
    static std::string MaskToString(LayerMask mask, std::string_view delimiter = ", ");
    static LayerMask LayerNumbersToMask(const std::vector<int>& numbers);
    static LayerMask LayerNamesToMask(const std::vector<std::string>& names);

    static LayerMask Inverse(LayerMask mask) { return ~mask; }
    static LayerMask AddToMask(LayerMask mask, const std::vector<std::string>& names);
    static LayerMask RemoveFromMask(LayerMask mask, const std::vector<std::string>& names);

    static void SetLayerRecursively(SceneObject& target, int layer);
    static void SetLayerRecursively(SceneObject& target, LayerMask mask);  ///< To its lowest layer, if it has any.
};

}  // namespace kova
