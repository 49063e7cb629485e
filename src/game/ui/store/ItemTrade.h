#pragma once

#include <string>

namespace kova {

struct ItemDefinition;

/// The rules by which the store sells consumables and costumes.
class ItemTrade {
public:
    static int QuantityOwned(const ItemDefinition& item);
    static std::string FormatPrice(const ItemDefinition& item);
    static bool CanBuy(const ItemDefinition& item);
    /// Takes the price and hands over one, or does nothing and says so. It doesn't save.
    [[nodiscard]] static bool TryBuy(const ItemDefinition& item);
};

}  // namespace kova
