/*
 * Converts layer masks to numbers, names and text and back, and moves whole object trees to a
 * layer. The conversions build on each other: text comes from names and names from numbers, while
 * adding and removing by name both go through `LayerNamesToMask`.
 */
#include "game/framework/helpers/LayerHelper.h"

#include "engine/scene/SceneObject.h"
#include "game/framework/helpers/StringHelper.h"

namespace kova {

std::vector<int> LayerHelper::MaskToLayerNumbers(LayerMask mask) {
    std::vector<int> numbers;
    // Runs from low to high, so the names and the text come out in layer order too.
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (mask.Contains(layer)) numbers.push_back(layer);
    }
    return numbers;
}

std::vector<std::string> LayerHelper::MaskToLayerNames(LayerMask mask) {
    const std::vector<std::string>& known = Layers::names();
    std::vector<std::string> names;
    // The name table may be shorter than the layer range. Such a layer still gets an entry, which
    // keeps the names in step with the numbers.
    for (const int layer : MaskToLayerNumbers(mask)) names.push_back(layer < std::ssize(known) ? known[layer] : "");
    return names;
}

std::string LayerHelper::MaskToString(LayerMask mask, std::string_view delimiter) {
    return StringHelper::Implode(MaskToLayerNames(mask), delimiter);
}

LayerMask LayerHelper::LayerNumbersToMask(const std::vector<int>& numbers) {
    LayerMask mask;
    for (const int layer : numbers) mask = mask | LayerMask::Of(layer);
    return mask;
}

LayerMask LayerHelper::LayerNamesToMask(const std::vector<std::string>& names) {
    LayerMask mask;
    for (const std::string& name : names) {
        if (const std::optional<int> layer = Layers::Find(name)) mask = mask | LayerMask::Of(*layer);
    }
    return mask;
}

LayerMask LayerHelper::AddToMask(LayerMask mask, const std::vector<std::string>& names) {
    return mask | LayerNamesToMask(names);
}

LayerMask LayerHelper::RemoveFromMask(LayerMask mask, const std::vector<std::string>& names) {
    // Clears the named bits and keeps the rest: 0b1110 without layers 1 and 2 leaves 0b1000.
    return mask & ~LayerNamesToMask(names);
}

void LayerHelper::SetLayerRecursively(SceneObject& target, int layer) {
    target.SetLayer(layer);
    for (const auto& child : target.children()) SetLayerRecursively(*child, layer);
}

void LayerHelper::SetLayerRecursively(SceneObject& target, LayerMask mask) {
    // An object has one layer, so the lowest set bit decides: 0b1100 gives layer 2. An empty mask
    // has no such bit, and counting its zeros would give the full width of the type.
    if (mask.bits != 0) SetLayerRecursively(target, std::countr_zero(unsigned(mask.bits)));
}

}  // namespace kova
