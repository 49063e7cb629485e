#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace kova {

/// The uniforms of Shaders.cpp, under the same names.
enum class Uniform {
    toWorld,
    normalToWorld,
    toClip,
    eye,
    color,
    uvScaleAndOffset,
    fogRanges,
    holoDirection,
    impactPower,
    blend,
    additive,
    time,
    toSun,
    toSunClip,
    shadowLift,
    shadowPixel,
    sunColor,
    shadeColor,
    rimColor,
    flashColor,
    viewRows,
    backdropBottom,
    backdropMiddle,
    backdropTop,
};

/// A linked shader program. Setting a uniform that it doesn't use does nothing.
class Program {
public:
    static constexpr int kSecondTextureUnit = 1;
    static constexpr int kShadowMapUnit = 2;

    /// `switches` are `#define` lines. Throws a `GraphicsError` with the driver's complaint.
    Program(std::string_view switches, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    void Set(Uniform uniform, float value) const;
    void Set(Uniform uniform, Vec2 value) const;
    void Set(Uniform uniform, Vec3 value) const;
    void Set(Uniform uniform, Vec4 value) const;
    void Set(Uniform uniform, Color value) const { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void SetRgb(Uniform uniform, Color value) const { Set(uniform, Vec3(value.r, value.g, value.b)); }
    void Set(Uniform uniform, const glm::mat3& value) const;
    void Set(Uniform uniform, const Mat4& value) const;

private:
    int LocationOf(Uniform uniform) const { return locations_[std::size_t(uniform)]; }

    unsigned name_ = 0;
    std::vector<int> locations_;
};

}  // namespace kova
