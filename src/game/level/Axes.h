#pragma once

#include "engine/core/Math.h"

namespace kova {

// For laying parts out along one axis; `WithY` is the engine's.
inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

}  // namespace kova
