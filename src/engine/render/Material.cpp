/*
 * Gives string names to the fields of a `Surface`. One static table pairs each name with a pointer
 * to a member, and the getters and setters look a name up there on every call, so they reach the
 * same storage as code that uses the fields directly. When no entry has both the name and the
 * asked type, an error is logged, a read gives a default-made value and a write changes nothing.
 */
#include "engine/render/Material.h"

#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/Texture.h"

namespace kova {
namespace {

struct Property {
    std::string_view name;
    // The alternative held doubles as the property's type, which `FindField` checks before it
    // hands the pointer out.
    std::variant<Color Surface::*, float Surface::*, Vec4 Surface::*, Asset<Texture> Surface::*> field;
    std::vector<Shading> onlyFor;  ///< Empty when every shading has it.
};

const Property* FindProperty(std::string_view name) {
    using enum Shading;
    // Built on the first call and never changed, so pointers into it stay good. Names may share a
    // field: what is written as "_TintColor" is read back as "_Color".
    static const Property properties[] = {
        {"_Color", &Surface::color},
        {"_TintColor", &Surface::color},
        {"_MainTex", &Surface::texture},
        {"_HColor", &Surface::lightColor, {Toon}},
        {"_SColor", &Surface::shadeColor, {Toon}},
        {"_RimColor", &Surface::rimColor, {Toon, Energy}},
        {"_FlashColor", &Surface::flashColor, {Toon, Energy}},
        {"_HoloDirection", &Surface::holoDirection, {Energy}},
        {"_ImpactPower", &Surface::impactPower, {Energy}},
        {"_Texture2", &Surface::secondTexture, {Crossfade}},
        {"_Blend", &Surface::blend, {Crossfade}},
    };
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == std::end(properties) ? nullptr : found;
}

template <class T>
T Surface::* FindField(std::string_view name) {
    const Property* property = FindProperty(name);
    // Null stands for an unknown name and for a wrong type alike: `GetFloat("_Color")` finds its
    // entry, but that holds a `Color` member, so `get_if` gives null and the call ends in the log.
    if (const auto field = property ? std::get_if<T Surface::*>(&property->field) : nullptr) return *field;

    Log::Error("Materials have no property {} of that kind.", name);
    return nullptr;
}

template <class T>
T Read(const Surface& surface, std::string_view name) {
    const auto field = FindField<T>(name);
    return field ? surface.*field : T();
}

template <class T>
void Write(Surface& surface, std::string_view name, T value) {
    if (const auto field = FindField<T>(name)) surface.*field = std::move(value);
}

}  // namespace

KOVA_ENUM(Shading, Toon, Unlit, Energy, Crossfade);
KOVA_ENUM(Blending, Solid, Alpha, Additive);

KOVA_TYPE(Material, Resource) {
    KOVA_FIELDS(shading, blending, color, lightColor, shadeColor, rimColor, flashColor, texture, textureScale,
                textureOffset, secondTexture, blend, holoDirection, impactPower, isTwoSided, isFogged,
                showsThroughWalls, showsOnlyBehind, castsShadow, renderQueue);
}

bool Material::HasProperty(std::string_view name) const {
    const Property* property = FindProperty(name);
    // The answer follows the current `shading`: "_Blend" counts under `Crossfade` alone, "_Color"
    // under all four. The getters and setters do not ask this, so a "_Blend" set under `Toon` is
    // stored all the same.
    return property && (property->onlyFor.empty() || std::ranges::count(property->onlyFor, shading) > 0);
}

Color Material::GetColor(std::string_view name) const { return Read<Color>(*this, name); }
float Material::GetFloat(std::string_view name) const { return Read<float>(*this, name); }
Vec4 Material::GetVector(std::string_view name) const { return Read<Vec4>(*this, name); }
Asset<Texture> Material::GetTexture(std::string_view name) const { return Read<Asset<Texture>>(*this, name); }

void Material::SetColor(std::string_view name, Color value) { Write(*this, name, value); }
void Material::SetFloat(std::string_view name, float value) { Write(*this, name, value); }
void Material::SetVector(std::string_view name, Vec4 value) { Write(*this, name, value); }
void Material::SetTexture(std::string_view name, Asset<Texture> value) { Write(*this, name, std::move(value)); }

Asset<Material> Material::Clone() const {
    Asset<Material> copy = MakeAsset<Material>(*this);
    // The copy takes over the owner's id as well. Left in place, it would make `Renderer::MakeOwn`
    // take a clone handed back to that renderer for its own copy, though others may share it.
    copy->owner_ = {};
    return copy;
}

}  // namespace kova
