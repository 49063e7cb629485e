#pragma once

#include <string_view>

/// The GLSL sources, without their version line. A program is one vertex and one fragment source under some of the
/// switches TOON, ENERGY, CROSSFADE, TEXTURED, SHADOWED and FOGGED. Every fragment leaves with its alpha multiplied in,
/// so that blended and additive things share one blend mode and can share a draw call.
namespace kova::shaders {

extern const std::string_view kShared;
extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;
extern const std::string_view kCasterVertex;
extern const std::string_view kCasterFragment;
extern const std::string_view kBackdropVertex;
extern const std::string_view kBackdropFragment;

}  // namespace kova::shaders
