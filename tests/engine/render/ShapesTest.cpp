/*
 * Checks generated solids by their volume. Each shape goes through MeshBuilder with a pose that
 * moves, turns and mirrors it, and the signed volume of the result is compared with the one
 * geometry gives. One number thus tests the size, the winding and the closedness at once.
 */
#include "engine/render/geometry/Shapes.h"

#include "engine/render/geometry/MeshBuilder.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

/// Comes out right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Geometry& shape) {
    float volume = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](int k) { return shape.vertices[shape.indices[i + k]].position; };
        // The signed volume of the tetrahedron between the origin and the triangle; outside the
        // solid the parts cancel out.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ShapesTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // An area of 3 drawn out by 2 gives the expected 6.
    const std::vector<Vec2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Turned about the y axis, these are two discs of height 1: 4 * pi + pi.
    const std::vector<Vec2> steps = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vec3> path = {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}};
    const std::tuple<const char*, Geometry, float> cases[] = {
        {"box", shapes::Box({1, 2, 3}), 6},
        {"round box", shapes::Box({2, 2, 2}, 1, 16), 4 * kPi / 3},
        {"bevelled box", shapes::Box({1, 2, 3}, 0.1f), 5.89f},
        {"sphere", shapes::Sphere(1, 64), 4 * kPi / 3},
        {"dome", shapes::Dome(1, 64), 2 * kPi / 3},
        {"capsule", shapes::Capsule(1, 4, 64), 10 * kPi / 3},
        {"cylinder", shapes::Cylinder(1, 2, 0, 64), 2 * kPi},
        {"cone", shapes::Cone(1, 0, 3, 64), kPi},
        {"torus", shapes::Torus(2, 1, 360, 64), 4 * kPi * 2.598f},
        {"half torus", shapes::Torus(2, 1, 180, 64), 2 * kPi * 2.598f},
        {"lathe", shapes::Lathe(steps, 64), 5 * kPi},
        {"extrusion", shapes::Extrusion(clockwiseL, 2), 6},
        {"tube", shapes::Tube(path, std::vector<float>(3, 1), 64), 4 * kPi},
    };
    for (const auto& [name, shape, volume] : cases) {
        MeshBuilder moved;
        // Scaling x by -1 turns the triangles inside out unless the builder reverses them, and the
        // volume would then be negative.
        moved.Add(shape, PoseMatrix({3, 4, 5}, Euler(10, 20, 30), {-1, 1, 1}), {});
        EXPECT_NEAR(VolumeOf(moved.geometry()), volume, volume * 0.01f) << name;
    }
}

}  // namespace
}  // namespace kova
