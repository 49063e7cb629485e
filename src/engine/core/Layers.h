#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace kova {

/// A set of the 32 layers. In content: a layer's name, a list of names, `all`, `none` or {except: [names]}.
struct LayerMask {
    static constexpr LayerMask All() { return {-1}; }
    static constexpr LayerMask Of(auto... layers) { return {int((0u | ... | (1u << (int(layers) & 31))))}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    int bits = 0;
};

/// The game's layers, kept as the asset "Settings/Layers".
class LayerSettings : public Resource {
public:
    static void Describe(TypeBuilder<LayerSettings>& type);

    std::vector<std::string> names{"Default"};  ///< A layer's number is its place here.
    /// Pairs of layers that neither collide nor trigger; naming one side is enough.
    std::map<std::string, std::vector<std::string>> ignores;
};

/// Looks layers up by name, and says which of them meet.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr std::string_view kSettingsPath = "Settings/Layers";

    static std::optional<int> Find(std::string_view name);
    static const std::vector<std::string>& names();

    static LayerMask CollidingWith(int layer);
    static void SetColliding(int a, int b, bool collide);

    /// Replaces the settings that are otherwise loaded on first use.
    static void Use(const LayerSettings& settings);
};

}  // namespace kova
