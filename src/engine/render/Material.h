#pragma once

#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace kova {

class Texture;

enum class Shading {
    Toon,       ///< Two-tone light, a rim and a highlight.
    Unlit,      ///< Just its colours.
    Energy,     ///< See-through with a bright edge and drifting bands: shields, ghosts, holograms.
    Crossfade,  ///< Unlit, between two textures.
};

enum class Blending {
    Solid,  ///< Turns into `Alpha` while the alpha of `color` is below 1.
    Alpha,
    Additive,
};

/// Everything that decides how triangles look. Things with equal surfaces can share a draw call.
struct Surface {
    Shading shading = Shading::Toon;
    Blending blending = Blending::Solid;
    Color color;                    ///< "_Color" and "_TintColor"; multiplies the mesh's own colours.
    Color lightColor;               ///< "_HColor"; multiplies the sun's colour.
    Color shadeColor;               ///< "_SColor"; multiplies the shade's.
    Color rimColor{1, 1, 1, 0.4f};  ///< "_RimColor"; its alpha is the rim's strength.
    Color flashColor{1, 1, 1, 0};   ///< "_FlashColor"; covers the surface as far as its alpha says.
    Asset<Texture> texture;         ///< "_MainTex"
    Vec2 textureScale{1, 1};
    Vec2 textureOffset;
    Asset<Texture> secondTexture;     ///< "_Texture2"
    float blend = 0;                  ///< "_Blend"; 1 shows only the second texture.
    Vec4 holoDirection{0, -1, 0, 0};  ///< "_HoloDirection"; the bands of `Energy` drift against it.
    float impactPower = 0;            ///< "_ImpactPower"; swells and brightens `Energy`.
    bool isTwoSided = false;
    bool isFogged = true;
    bool showsThroughWalls = false;
    bool showsOnlyBehind = false;  ///< Draws only where something nearer hides it, as an outline of what is there.
    bool castsShadow = true;       ///< Only solid `Toon` surfaces ever do.

    bool isSeeThrough() const { return blending != Blending::Solid || shading == Shading::Energy || color.a < 1; }
    bool operator==(const Surface&) const = default;
};

/// A shared surface. Write its fields directly, or by the property names that designers use.
class Material : public Resource, public Surface {
public:
    static void Describe(TypeBuilder<Material>& type);

    static constexpr int kSolidQueue = 2000;
    static constexpr int kSeeThroughQueue = 3000;

    Material() = default;
    explicit Material(const Surface& surface) : Surface(surface) {}

    /// Lower queues are drawn first. At -1 it is one of the two above, whichever fits.
    int renderQueue = -1;

    /// Whether its shading uses the property.
    bool HasProperty(std::string_view name) const;
    /// An unknown name is logged as an error, and reads as the type's default.
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, Asset<Texture> value);

    Asset<Material> Clone() const;

private:
    friend class Renderer;

    ObjectId owner_;  ///< The renderer whose own copy this is.
};

}  // namespace kova
