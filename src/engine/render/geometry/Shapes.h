#pragma once

#include <span>

#include "engine/render/geometry/Geometry.h"

/// The solids that every model and level is made of. Each is white, centred on the origin and, where it is round,
/// turned about Y. `sides` counts the steps of a full turn.
namespace kova::shapes {

/// The large faces stay flat and the light rolls round the bevel, which takes `steps` steps (44 triangles at 1).
Geometry Box(Vec3 size, float bevel = 0, int steps = 1);
Geometry Sphere(float radius, int sides = 12);
/// The upper half of a sphere, closed below and standing on the origin.
Geometry Dome(float radius, int sides = 12);
/// `height` includes both caps.
Geometry Capsule(float radius, float height, int sides = 10);
Geometry Cylinder(float radius, float height, float bevel = 0, int sides = 12);
Geometry Cone(float bottomRadius, float topRadius, float height, int sides = 12);
/// Lies flat. An `arc` of less than 360 degrees is centred on +Z and has closed ends.
Geometry Torus(float radius, float thickness, float arc = 360, int sides = 16);
/// Turns a profile of (radius, height) points, listed from the bottom up. Sharp corners stay sharp.
Geometry Lathe(std::span<const Vec2> profile, int sides = 12);
/// Gives an outline in the XY plane, convex or not, a depth along Z.
Geometry Extrusion(std::span<const Vec2> outline, float depth, float bevel = 0);
/// A closed pipe along a path, with one radius for each point.
Geometry Tube(std::span<const Vec3> path, std::span<const float> radii, int sides = 6);
/// One face that looks up, with the whole texture on it.
Geometry Plane(Vec2 size);

}  // namespace kova::shapes
