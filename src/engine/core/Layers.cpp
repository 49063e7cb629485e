/*
 * Keeps the layer names and, for each of the 32 layers, a mask of the layers it collides with. The
 * table is built from the settings asset, or from default settings when that cannot be had, and
 * the static functions of Layers read and change it. Masks in content are resolved against the
 * same table, so the names they use must exist in it.
 */
#include "engine/core/Layers.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"

namespace kova {
namespace {

// The masks stay symmetric: if a's mask holds b, b's mask holds a. SetColliding keeps this by
// writing both sides, so (2, 5, false) clears bit 5 of mask 2 and bit 2 of mask 5.
struct LayerTable {
    explicit LayerTable(const LayerSettings& settings) : names(settings.names) {
        if (names.size() > Layers::kCount) throw DataError("There are more than 32 layers.");
        // Everything collides until an ignore entry says otherwise, and that includes layers
        // without a name.
        colliding.fill(LayerMask::All());
        for (const auto& [layer, others] : settings.ignores) {
            for (const std::string& other : others) SetColliding(Require(layer), Require(other), false);
        }
    }

    std::optional<int> Find(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? std::nullopt : std::optional(int(found - names.begin()));
    }

    int Require(const Value& name) const {
        const std::optional<int> layer = Find(name.AsString());
        if (!layer)
            name.Fail(fmt::format("Unknown layer '{}'.{}", name.AsString(), DidYouMean(name.AsString(), names)));
        return *layer;
    }

    void SetColliding(int a, int b, bool collide) {
        for (const auto [from, to] : {std::pair(a, b), std::pair(b, a)}) {
            LayerMask& mask = colliding.at(from);
            mask = collide ? mask | LayerMask::Of(to) : mask & ~LayerMask::Of(to);
        }
    }

    std::vector<std::string> names;
    std::array<LayerMask, Layers::kCount> colliding;
};

AppState<LayerTable> table{[] {
    const auto settings = Resources::Load<LayerSettings>(Layers::kSettingsPath);
    return LayerTable(settings ? *settings : LayerSettings());
}};

// Nested forms recurse: {except: ["Default"]} takes bit 0 and inverts it, leaving the other 31
// layers. A list joins its items, and an empty one gives no layers.
LayerMask MaskOf(const Value& value) {
    if (value.isNumber()) return {value.AsInt()};
    if (value.isMap()) return value.Find("except") ? ~MaskOf(value["except"]) : MaskOf(value.Require("bits"));
    if (value.isString()) {
        // The two keywords are tested before the names, so a layer called "all" or "none" cannot
        // be reached by name here.
        if (value.AsString() == "all") return LayerMask::All();
        return value.AsString() == "none" ? LayerMask() : LayerMask::Of(table->Require(value));
    }
    LayerMask mask;
    for (const Value& item : value.items()) mask = mask | MaskOf(item);
    return mask;
}

[[maybe_unused]] const bool kIsMaskRegistered = RegisterType<LayerMask>("LayerMask", [](TypeInfo& info) {
    TypeBuilder<LayerMask> type(info);
    KOVA_FIELDS(bits);
    type.Shorthand([](const Value& value) { return ToValue(MaskOf(value)); });
});

}  // namespace

KOVA_TYPE(LayerSettings, Resource) { KOVA_FIELDS(names, ignores); }

std::optional<int> Layers::Find(std::string_view name) { return table->Find(name); }
const std::vector<std::string>& Layers::names() { return table->names; }
LayerMask Layers::CollidingWith(int layer) { return table->colliding.at(layer); }
void Layers::SetColliding(int a, int b, bool collide) { table->SetColliding(a, b, collide); }
// The new table is built before it is assigned, so settings that throw do not replace the current
// one. Changes made through SetColliding are lost.
void Layers::Use(const LayerSettings& settings) { *table = LayerTable(settings); }

}  // namespace kova
