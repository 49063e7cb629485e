/*
 * Holds the GLSL text of three vertex and fragment pairs: surfaces, depth-only shadow casters, and
 * a screen-filling gradient. kShared must stand before both the surface and the backdrop fragment
 * source, because each calls its Backdrop function. The surface pair passes its results through
 * varyings that must keep the same names and types on both sides, and the switches decide which of
 * them are written.
 */
#include "engine/render/gl/Shaders.h"

namespace kova::shaders {

// The gradient has two halves that meet at height 0.5. At 0.25 the colour is halfway from bottom
// to middle; at 0.75 the first mix has stopped at middle and the second is halfway to top. Heights
// are expected within 0 to 1, since mix extrapolates beyond them.
const std::string_view kShared = R"glsl(
precision highp float;

uniform vec3 backdropBottom;
uniform vec3 backdropMiddle;
uniform vec3 backdropTop;

vec3 Backdrop(float height) {
    vec3 lower = mix(backdropBottom, backdropMiddle, min(height * 2.0, 1.0));
    return mix(lower, backdropTop, max(height * 2.0 - 1.0, 0.0));
}
)glsl";

// SHADOWED reads vNormal, so it needs TOON or ENERGY, which write it. The shadow position is
// scaled from clip range to 0..1, and its depth is shifted by 0.4998 instead of 0.5, a small bias
// that keeps a surface from shadowing itself. The ENERGY push along the normal comes before
// gl_Position and fog, so both follow the moved vertex. With a fog start of 20 and 1 / length of
// 0.1, a clip w of 25 gives 0.5; clamping is left to the fragment stage.
const std::string_view kSurfaceVertex = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec2 finish;  // glow, gloss

uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform mat4 toClip;
uniform mat4 toSunClip;
uniform float shadowLift;
uniform vec4 eye;  // A point, or for a parallel view the direction towards the camera with w = 0.
uniform vec4 color;
uniform vec4 uvScaleAndOffset;
uniform vec4 fogRanges;  // distance: start and 1 / length; depth: start and 1 / length
uniform vec3 holoDirection;
uniform float impactPower;

out vec4 vColor;
out vec4 vFinish;  // glow, gloss, distance fog, pit fog
out vec2 vUv;
out vec3 vNormal;
out vec3 vToEye;
out float vSweep;
out vec3 vInSun;

void main() {
    vec3 world = (toWorld * vec4(position, 1.0)).xyz;
#if defined(TOON) || defined(ENERGY)
    vNormal = normalize(normalToWorld * normal);
    vToEye = normalize(eye.xyz - world * eye.w);
#endif
#ifdef SHADOWED
    vInSun = (toSunClip * vec4(world + vNormal * shadowLift, 1.0)).xyz * 0.5 + vec3(0.5, 0.5, 0.4998);
#endif
#ifdef ENERGY
    world += vNormal * impactPower * 0.3;
    vSweep = dot(world, holoDirection);
#endif
    gl_Position = toClip * vec4(world, 1.0);
    vColor = paint * color;
    vFinish = vec4(finish, 0.0, 0.0);
#ifdef TEXTURED
    vUv = uv * uvScaleAndOffset.xy + uvScaleAndOffset.zw;
#endif
#ifdef FOGGED
    vFinish.zw = vec2((gl_Position.w - fogRanges.x) * fogRanges.y, (fogRanges.z - world.y) * fogRanges.w);
#endif
}
)glsl";

// CROSSFADE needs TEXTURED too, since only that writes vUv. Colour is premultiplied from the first
// line, so flash and fog colours are scaled by base.a before mixing. Lowering only alpha makes a
// fragment additive: with adds at 1 it covers nothing and just adds light. Ramp also runs
// downwards: Ramp(0.40, 0.28, 0.34) is 0.5, so the rim grows as the surface turns away. Three
// shadow taps sum to 0..3; one open tap gives (1 - 0.3) / 2.2, about 0.32. Glow fades out shading
// under TOON, but without TOON or ENERGY it makes the fragment additive.
const std::string_view kSurfaceFragment = R"glsl(
uniform sampler2D mainTexture;
uniform sampler2D secondTexture;
uniform highp sampler2DShadow shadowMap;
uniform float shadowPixel;
uniform float blend;
uniform float additive;
uniform float time;
uniform float impactPower;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 shadeColor;
uniform vec4 rimColor;
uniform vec4 flashColor;
uniform vec2 viewRows;  // first row, 1 / rows

in vec4 vColor;
in vec4 vFinish;
in vec2 vUv;
in vec3 vNormal;
in vec3 vToEye;
in float vSweep;
in vec3 vInSun;

out vec4 result;

float Ramp(float from, float to, float x) { return clamp((x - from) * (1.0 / (to - from)), 0.0, 1.0); }

void main() {
    vec4 base = vec4(vColor.rgb * vColor.a, vColor.a);
    float glow = vFinish.x;
#if defined(CROSSFADE)
    base *= mix(texture(mainTexture, vUv), texture(secondTexture, vUv), blend);
#elif defined(TEXTURED)
    // Biased towards the sharper mipmap, or small icons blur.
    base *= texture(mainTexture, vUv, -0.5);
#endif

#if defined(TOON)
    vec3 n = normalize(vNormal);
    float sun = dot(n, toSun);
    float facing = dot(n, vToEye);
    float lit = Ramp(0.14, 0.26, sun);
#ifdef SHADOWED
    // Shadows thin out towards the edge of what the sun sees.
    float beyond = Ramp(0.44, 0.5, max(abs(vInSun.x - 0.5), abs(vInSun.y - 0.5)));
    float open = textureLod(shadowMap, vInSun + vec3(0.0, 0.75, 0.0) * shadowPixel, 0.0) +
                 textureLod(shadowMap, vInSun + vec3(0.65, -0.38, 0.0) * shadowPixel, 0.0) +
                 textureLod(shadowMap, vInSun + vec3(-0.65, -0.38, 0.0) * shadowPixel, 0.0);
    lit *= max(Ramp(0.3, 2.5, open), beyond);
#endif
    // Both tones keep a slight slope, or the faces of a box would melt into one another.
    vec3 light = mix(shadeColor * (0.96 + 0.10 * n.y + 0.08 * sun), sunColor * (0.80 + 0.25 * sun), lit);
    vec3 shaded = base.rgb * light;
    float highlight = 2.0 * sun * facing - dot(toSun, vToEye);
    shaded += base.a * vFinish.y * lit * (0.42 * Ramp(0.90, 0.93, highlight) + 0.14 * Ramp(0.3, 0.9, highlight));
    float rim = Ramp(0.40, 0.28, facing) * (0.6 + 0.4 * n.y) * rimColor.a;
    shaded = mix(shaded, rimColor.rgb * mix(base.rgb, vec3(base.a), 0.2 + 0.8 * rimColor.a) * 1.25, rim);
    base.rgb = mix(shaded, base.rgb + base.a * 0.16 * facing * facing, glow);
#elif defined(ENERGY)
    float edge = 1.0 - abs(dot(normalize(vNormal), vToEye));
    float bands = Ramp(0.25, 0.5, abs(fract(vSweep * 3.0 + time * 0.8) - 0.5));
    base *= 0.55 + 0.2 * bands + impactPower;
    base += vec4(rimColor.rgb, 1.0) * rimColor.a * edge * edge * vColor.a * 1.5;
    base = min(base, 1.0);
#endif

#if defined(TOON) || defined(ENERGY)
    base.rgb = mix(base.rgb, flashColor.rgb * base.a, flashColor.a);
    float adds = additive;
#else
    float adds = max(additive, glow);
#endif
    base.a *= 1.0 - adds;

#ifdef FOGGED
    // Fog has the colour of the backdrop behind it, so that far and deep things dissolve without an edge.
    float fog = clamp(max(vFinish.z, vFinish.w), 0.0, 1.0);
    base.rgb = mix(base.rgb, Backdrop((gl_FragCoord.y - viewRows.x) * viewRows.y) * base.a, fog);
#endif
    result = base;
}
)glsl";

// No toWorld is applied here, so toClip must take positions straight from the mesh's own space to
// the clip space of the view. Position keeps location 0, as in the surface shader.
const std::string_view kCasterVertex = R"glsl(
layout(location = 0) in vec3 position;
uniform mat4 toClip;

void main() { gl_Position = toClip * vec4(position, 1.0); }
)glsl";

// Declares no colour output, so a draw with it leaves only depth behind.
const std::string_view kCasterFragment = "void main() {}";

// Needs no vertex buffer: vertex ids 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), which
// cover the view as a four-vertex strip. Depth equals w, so the backdrop lies on the far plane,
// and a depth test against a buffer cleared to 1 must let equal values pass.
const std::string_view kBackdropVertex = R"glsl(
out float vHeight;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vHeight = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)glsl";

// The dither shifts each pixel by at most half of one 8-bit step, in a pattern fixed to the
// screen, which breaks up the bands a slow gradient would show.
const std::string_view kBackdropFragment = R"glsl(
in float vHeight;
out vec4 result;

void main() {
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.75487767, 0.56984029))) - 0.5;
    result = vec4(Backdrop(vHeight) + dither / 255.0, 1.0);
}
)glsl";

}  // namespace kova::shaders
