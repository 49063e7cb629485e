#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Templates.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/level/triggers/LevelGoalTrigger.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

constexpr float kCell = 2;

/// What the compiler made of the plan of a test level.
class CompiledLevelTest : public EngineTest {
protected:
    /// The mean brightness of the floor's corners that lie at a point, or -1 where there are none.
    static float BrightnessAt(Vec3 point) {
        float sum = 0;
        int count = 0;
        for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
            if (!renderer->mesh || renderer->object().name() != "Chunk") continue;
            for (const Vertex& vertex : renderer->mesh->geometry().vertices) {
                const Vec3 at = Vec3(renderer->object().worldMatrix() * Vec4(vertex.position, 1));
                if (vertex.normal.y < 0.99f || Distance(at, point) > 0.02f) continue;
                sum += (vertex.color.r + vertex.color.g + vertex.color.b) / (3 * 255.f);
                ++count;
            }
        }
        return count ? sum / float(count) : -1;
    }

    /// A corner of a cell's top: `side` is -1 for the west or south one, 1 for the east or north.
    static Vec3 Corner(int column, int row, float height, Vec2 side) {
        return Vec3(float(column) * kCell, height, -float(row) * kCell) + Vec3(side.x, 0, side.y) * (kCell / 2);
    }
};

TEST_F(CompiledLevelTest, HigherFloorsAreLighterAndTheFootOfAStepIsShaded) {
    LoadScene("TestHeights");
    float below = 0;
    for (int step = 1; step <= 4; ++step) {
        const float brightness = BrightnessAt(Corner(3 + step, 1, 0.5f * float(step), {-1, -1}));
        EXPECT_GT(brightness, below + 0.01f) << "a floor " << step << " half units up";
        below = brightness;
    }

    const float open = BrightnessAt(Corner(4, 1, 0.5f, {-1, -1}));
    const float foot = BrightnessAt(Corner(4, 1, 0.5f, {1, -1}));
    EXPECT_LT(foot, open - 0.02f) << "at the foot of the next step up";
}

// The walls round the plan stand over the pit: their cliffs hang below them, and the backdrop lies further down.
// Neither may stretch the meshes of what stands on the floor, which a view past the rim would otherwise still draw.
TEST_F(CompiledLevelTest, WhatStandsOnTheFloorIsMeshedApartFromTheCliffsAndBackdropBelow) {
    LoadScene("TestHeights");
    std::map<std::string, float> lowest;
    for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
        const std::string name(renderer->object().name());
        if (name != "Chunk" && name != "Cliff" && name != "Backdrop") continue;
        lowest.try_emplace(name, 0.f);
        lowest[name] = std::min(lowest[name], renderer->bounds().min().y);
    }
    ASSERT_EQ(lowest.size(), 3u);
    EXPECT_GT(lowest["Chunk"], -1);
    EXPECT_LT(lowest["Cliff"], -2);
    EXPECT_LT(lowest["Backdrop"], lowest["Cliff"]);
}

TEST_F(CompiledLevelTest, ARouteOnTheFloorHidesTheGoalsArrowAndRoundPropsAreRound) {
    LoadScene("TestHeights");
    const Ref<LevelGoalTrigger> goal = Scenes::Find<LevelGoalTrigger>();
    ASSERT_TRUE(goal);
    EXPECT_TRUE(goal->hidden);

    bool hasRoundProp = false;
    for (const Ref<CapsuleCollider>& collider : Scenes::FindAll<CapsuleCollider>())
        hasRoundProp |= collider->object().name() == "Prop" && Distance(Flat(collider->position()), {16, 0, -2}) < 0.1f;
    EXPECT_TRUE(hasRoundProp) << "the bush";

    LoadScene("TestShowroom");
    EXPECT_FALSE(Scenes::Find<LevelGoalTrigger>()->hidden) << "with no route on the floor";
}

// The city's glass wall lies across row 2 from the west edge of column 2 to that of column 6.
TEST_F(CompiledLevelTest, AGuardSeesThroughGlassButNeitherWalksNorShootsThrough) {
    LoadScene("TestCity");
    const Vec3 north = Corner(4, 1, 0, {-1, 0}) + kUp * 1.2f;
    const Vec3 south = Corner(4, 3, 0, {-1, 0}) + kUp * 1.2f;
    const LayerMask sight = LoadTemplate<GenericEnemy>("Enemies/CodeSoldier_Blaster")->obstacleLayers;
    EXPECT_FALSE(Physics::CastLine(north, south, sight)) << "a guard's eyes";

    const NavigationPath path = Navigation::current()->FindPath(north - kUp * 1.2f, south - kUp * 1.2f);
    ASSERT_TRUE(path.error.empty()) << path.error;
    float length = 0;
    for (size_t i = 1; i < path.points.size(); ++i) length += Distance(path.points[i - 1], path.points[i]);
    EXPECT_GT(length, 2 * Distance(north, south)) << "a walker goes round the end of the glass";

    const Ref<Projectile> shot =
        Pool::Spawn(LoadTemplate<Projectile>("Enemies/Shots/Bolt"), north, LookRotation(south - north));
    shot->life = 5;
    shot->SetVelocity(Normalized(south - north) * 7.f);
    float southmost = north.z;
    for (int frame = 0; frame < 120 && shot && shot->object().isActive(); ++frame) {
        southmost = std::min(southmost, shot->position().z);
        Step(1);
    }
    EXPECT_FALSE(shot && shot->object().isActive()) << "the bolt stopped";
    EXPECT_GT(southmost, -2 * kCell - 0.5f) << "at the glass";
}

}  // namespace
}  // namespace kova
