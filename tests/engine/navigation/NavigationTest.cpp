/*
 * Checks path finding around box colliders, directly through Navigation and with delay through a
 * Seeker. The fixture builds a small walled floor, and the tests change the scene and then call
 * Rebuild, because paths follow the scenery as it was when last built.
 */
#include "engine/navigation/Seeker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

/// A floor of 20 by 20, parted by a wall that leaves a way round on the right.
class NavigationTest : public EngineTest {
public:
    // The top of the floor lies at y = 0. The wall runs from x = -10 to 4, so the gap is the
    // stretch from 4 to 10.
    NavigationTest() {
        Block({0, -0.5f, 0}, {20, 1, 20});
        wall = Block({-3, 1, 0}, {14, 2, 1});
        navigation = Place<Navigation>();
        Step();
    }

    Ref<BoxCollider> Block(Vec3 position, Vec3 size) {
        return Place<BoxCollider>(position, [&](BoxCollider& box) { box.SetSize(size); });
    }

    std::vector<Vec3> Across() { return navigation->FindPath({0, 0.5f, -5}, {0, 0.5f, 5}).points; }

    Ref<BoxCollider> wall;
    Ref<Navigation> navigation;
};

TEST_F(NavigationTest, PathsKeepClearOfSceneryAsOfTheLastRebuild) {
    const std::vector<Vec3> path = Across();
    ASSERT_GT(path.size(), 2u);
    EXPECT_THAT(path.front(), IsNear({0, 0, -5}, 0.11f));
    EXPECT_THAT(path.back(), IsNear({0, 0, 5}, 0.11f));
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 leg = path[i] - path[i - 1];
        // Sweeps along each leg one unit up, clear of the floor but below the wall's top at 2.
        EXPECT_FALSE(Physics::CastSphere(path[i - 1] + kUp, 0.3f, leg, Length(leg)));
    }

    // A body on the wall and a trigger across the whole width change nothing yet. After the
    // rebuild neither counts as scenery, so the path is a straight line of two points.
    wall->object().Add<RigidBody>()->SetIsKinematic(true);
    Block({0, 1, 2}, {20, 2, 1})->SetIsTrigger(true);
    EXPECT_EQ(Across(), path);
    navigation->Rebuild();
    EXPECT_EQ(Across().size(), 2u);
}

TEST_F(NavigationTest, EndsSnapToTheMeshAndAnUnreachableOneIsApproached) {
    // The floor ends at x = 10 and the path half a unit before it. A target at 500 is too far off
    // to snap.
    EXPECT_THAT(navigation->FindPath({0, 0, -5}, {30, 0, -5}).points.back(), IsNear({9.5f, 0, -5}, 0.3f));
    EXPECT_TRUE(navigation->FindPath({0, 0, -5}, {500, 0, 0}).hasError());

    // Now the wall spans x = -23 to 17 and closes the gap.
    wall->SetSize({40, 2, 1});
    navigation->Rebuild();
    EXPECT_THAT(Across().back(), IsNear({0, 0, -1}, 0.3f));
}

TEST_F(NavigationTest, ASeekerAnswersLaterAndOnlyItsNewestRequest) {
    const auto seeker = Place<Seeker>();
    std::vector<NavigationPath> answers;
    seeker->PathCompletedEvent.Subscribe([&](const NavigationPath& path) { answers.push_back(path); });
    seeker->RequestPath({0, 0, -5}, {0, 0, 5});
    // Replaces the request before it, which then gets no answer at all.
    seeker->RequestPath({0, 0, -5}, {3, 0, -5});
    EXPECT_TRUE(answers.empty());
    Step(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_THAT(answers[0].points.back(), IsNear({3, 0, -5}, 0.11f));

    navigation->object().Destroy();
    Step();
    // Without a Navigation in the scene the request is still answered, with an error.
    seeker->RequestPath(kZero, kOne);
    Step();
    EXPECT_TRUE(answers.at(1).hasError());
}

}  // namespace
}  // namespace kova
