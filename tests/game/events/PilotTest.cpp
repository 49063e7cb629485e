#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/data/run/GameManager.h"
#include "game/entities/bodies/Robot.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/events/story/world2/LevelIntros.h"
#include "game/events/story/world2/Pilot.h"
#include "game/ui/hud/RobotHUDController.h"
#include "support/game/HudTest.h"

namespace kova {
namespace {

/// Tavro in the piloted robot, its cockpit display still dark.
class PilotTest : public HudTest {
public:
    PilotTest() : HudTest("TestEnemyRoom") {
        SpawnHero("Players/Prefabs/PilotedRobot");
        Step(2);
    }

    static RobotHUDAnimationController& display() { return *RobotHUDController::instance()->hudAnimationController; }
    static bool IsBooting() { return display().animator->CurrentState().name == AnimatorId("Activating"); }
};

// The intro boots the display after its dialog and hands over to the script that waits for it to come up.
TEST_F(PilotTest, TheIntroBootsTheDisplayAndTheScriptWaitsForItToComeUp) {
    const auto booted = Place<Event_World_2_Level_14_ActivationCompleted>();
    const auto intro = Place<LevelIntro_World_2_Level_14>({}, [](auto& event) { event.skipIntroDialog = true; });
    intro->PlayEvent();
    ASSERT_TRUE(RunUntil([] { return IsBooting(); }));
    EXPECT_FALSE(booted->activationCompleted);
    EXPECT_TRUE(events().isProcessingEvent());
    // It holds the queue through the boot animation, and lets go once the display reports the boot done.
    double heldFor = 0;
    ASSERT_TRUE(RunReading([&] {
        if (booted && !booted->activationCompleted && events().isProcessingEvent()) heldFor += Time::delta();
        return !events().isProcessingEvent();
    }));
    EXPECT_GT(heldFor, 1);
}

// Started with no boot under way, the script has nothing to wait for and does not hold the queue.
TEST_F(PilotTest, ADisplayThatIsNotBootingDoesNotHoldTheScript) {
    Place<Event_World_2_Level_14_ActivationCompleted>()->PlayEvent();
    EXPECT_TRUE(RunReading([] { return !events().isProcessingEvent(); }, 5s));
}

class TeleporterTest : public PilotTest {
public:
    TeleporterTest() {
        point = SceneObject::Create("View");
        point->SetPose({10, 12, -6}, Euler({50, -30, 0}));
        camera = MainCameraController::instance();
        before = camera->object().position();
        followed = camera->target;
    }

    /// Plays the script, and says whether the level stood still all along while the camera went over and came back.
    [[nodiscard]] bool ShowsTheTeleporterWithTheLevelPaused(GameEventObject& script) {
        script.PlayEvent();
        bool reached = false;
        bool stoodStill = true;
        const bool ended = RunReading([&] {
            if (events().isProcessingEvent()) {
                stoodStill = stoodStill && GameManager::instance()->isPaused();
                reached = reached || Length(camera->object().position() - point->position()) < 0.05f;
            }
            return !events().isProcessingEvent();
        });
        return ended && reached && stoodStill;
    }

    Ref<SceneObject> point;
    Ref<MainCameraController> camera;
    Vec3 before;
    Ref<SceneObject> followed;
};

TEST_F(TeleporterTest, TheBarrierGoesWhileTheCameraLooksAndEverythingComesBackAfterwards) {
    const auto barrier = SceneObject::Create("Barrier");
    const auto script = Place<Event_World_2_Level_14_TeleporterBarrierDeactivated>({}, [&](auto& event) {
        event.barrier = barrier;
        event.teleporterFocusPoint = point;
        event.teleporterFocusDuration = 1;
    });
    ASSERT_TRUE(ShowsTheTeleporterWithTheLevelPaused(*script));
    EXPECT_FALSE(barrier->isActiveInScene());
    EXPECT_FALSE(GameManager::instance()->isPaused());
    EXPECT_EQ(camera->target, followed);
    EXPECT_LT(Length(camera->object().position() - before), 0.5f);
}

TEST_F(TeleporterTest, TheExplanationIsReadWithTheLevelPaused) {
    const auto script = Place<Event_World_2_Level_14_TeleporterExplanation>({}, [&](auto& event) {
        event.teleporterFocusPoint = point;
        event.teleporterFocusDuration = 1;
    });
    ASSERT_TRUE(ShowsTheTeleporterWithTheLevelPaused(*script));
    EXPECT_FALSE(GameManager::instance()->isPaused());
    EXPECT_EQ(camera->target, followed);
}

}  // namespace
}  // namespace kova
