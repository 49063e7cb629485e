/*
 * Checks the camera rig: how it follows, what it keeps in frame, how volumes change it, how it
 * shakes and how two other rigs behave. Most volume tests lay effectors along X with PlaceEffector
 * and move the hero through them with WalkAndRestAt, which also waits for the change to finish.
 * They then read the rig's distance, offset, rotation or list of locked-on targets. Framing is
 * judged with InRigsFrame, where 0.5, 0.5 is the middle of the picture. The targets on the list
 * can be held by several holders at once, and much of the file is about who may release what.
 */
#include "engine/render/Camera.h"
#include "game/entities/camera/CameraEffector.h"
#include "game/entities/camera/CameraModes.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/combat/LockOnController.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

using testing::ElementsAre;

class CameraTest : public HeroTest {
protected:
    CameraTest() { SpawnHero(); }

    /// An effector that covers a stretch of X.
    template <class T>
    Ref<T> PlaceEffector(float from, float to) {
        // From 2 to 10 gives a box 8 wide around x = 6. Callers set the effector's values after
        // this returns, three frames later, so the stretch must not cover the hero yet.
        const Ref<T> effector = PlaceZone({(from + to) / 2, 1, 0}, {to - from, 4, 6})->Add<T>();
        Step(3);
        return effector;
    }

    void WalkAndRestAt(float x) {
        ASSERT_TRUE(WalkTo({x, 0, 0}));
        // The rest outlasts the rig's glide to its new values, which callers compare closely right
        // afterwards. If the walk fails, ASSERT_TRUE leaves this helper alone and the calling test
        // runs on.
        RunFor(1.1s);
    }
};

TEST_F(CameraTest, FollowsAZigzagWithoutJerksAndKeepsTheHeroNearTheMiddle) {
    Vec3 lastStep;
    for (const Vec2& stick : {Vec2{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}}) {
        PushStick(stick);
        for (int frame = 0; frame < 70; ++frame) {
            const Vec3 before = camera().position();
            Step();
            const Vec3 step = camera().position() - before;
            // Compares the camera's movement in one frame with that of the frame before, so it
            // catches sudden changes of speed and not speed itself. The first frame after each
            // change of stick is left out.
            if (frame > 0) ASSERT_LT(Distance(step, lastStep), 0.03f);
            ASSERT_LT(Distance(InRigsFrame(hero->position()), {0.5f, 0.5f}), 0.08f);
            lastStep = step;
        }
    }
}

// The view holds its height over a fall, and comes down to the hero once it stands again.
TEST_F(CameraTest, WatchesAFallFromWhereItBegan) {
    const Rect inFrame{0.05f, 0.05f, 0.9f, 0.9f};
    RemoveFloor();
    // The ledge ends at z = 3 with its top at 0, and the ground below has its top at -8, so the
    // fall is 8 units deep.
    PlaceBlock({-5, -1, -5}, {5, 0, 3});
    PlaceBlock({-30, -9, -30}, {30, -8, 30});
    RunFor(1s);
    const float height = camera().position().y;

    PushStick({0, 1});
    // Waits until the feet are clearly below the edge. If the loop began while the hero still
    // stood on the ledge, it would end at once and check nothing.
    ASSERT_TRUE(RunUntil([&] { return feet().y < -0.5f; }, 2s));
    ReleaseStick();
    for (Step(); !movement().isGrounded(); Step()) {
        ASSERT_GE(camera().position().y, height - 0.05f);
        ASSERT_TRUE(inFrame.Contains(InRigsFrame(hero->position()))) << feet().y;
    }
    EXPECT_NEAR(feet().y, -8, 0.05f);
    RunFor(1.5s);
    EXPECT_NEAR(camera().position().y, height - 8, 0.1f);
    EXPECT_LT(Distance(InRigsFrame(hero->position()), {0.5f, 0.5f}), 0.08f);
}

TEST_F(CameraTest, KeepsTheHeroAndItsTargetInFrame) {
    const Rect wellInside{0.1f, 0.1f, 0.8f, 0.8f};
    hero = SpawnHero(CharacterId::Vyra);
    squad().SwitchPlayer(hero);

    for (const float yaw : {0.f, 90.f, 180.f}) {
        hero->SetRotation(Euler(0, yaw, 0));
        const Ref<Entity> dummy = PlaceDummy(hero->forward() * 10.5f);
        RunFor(1.5s);
        EXPECT_EQ(actions().lockOnController->currentTarget(), &dummy->object());
        EXPECT_TRUE(wellInside.Contains(InRigsFrame(dummy->position()))) << yaw;
        EXPECT_TRUE(wellInside.Contains(InRigsFrame(hero->position()))) << yaw;

        // A target that can no longer be seen must leave both the rig's list and the indicator
        // within two frames. The dummy is then killed, so the next yaw starts with its own target
        // alone.
        dummy->SetInvisible(true);
        Step(2);
        EXPECT_TRUE(camera().lockedOnTargets().empty());
        EXPECT_FALSE(actions().lockOnController->lockOnIndicator->isActive());
        dummy->Kill();
    }
}

TEST_F(CameraTest, OnlyItsOwnerReleasesALockedOnTarget) {
    const Ref<SceneObject> boss = SceneObject::Create("Boss"), script = SceneObject::Create("Script");
    // The boss is held twice, once for the script and once without an owner, yet is listed once.
    // Removing it without an owner leaves the script's hold in place.
    camera().AddLockedOnTarget(boss, script);
    camera().AddLockedOnTarget(boss);
    camera().RemoveLockedOnTarget(boss);
    EXPECT_THAT(camera().lockedOnTargets(), ElementsAre(boss));

    script->Destroy();
    Step();
    // The script is gone, so its hold no longer protects the boss, and a removal without an owner
    // now clears the list.
    camera().RemoveLockedOnTarget(boss);
    EXPECT_THAT(camera().lockedOnTargets(), ElementsAre());
}

// A boss zone frames the boss, while the hero's lock-on comes and goes on it as the hero looks about: the weapon hands
// the lock-on its nearest target every frame, none here.
TEST_F(CameraTest, ALockOnLookingAwayLeavesTheFramingThatAZoneHolds) {
    const Ref<SceneObject> boss = SceneObject::Create("Boss"), drone = SceneObject::Create("Drone");
    PlaceEffector<CameraEffector_FocusTarget>(2, 10)->focusTarget = boss;
    const Ref<LockOnController> lockOn = actions().lockOnController;
    lockOn->SetTarget(boss);
    WalkAndRestAt(6);
    EXPECT_THAT(camera().lockedOnTargets(), ElementsAre(boss));

    // No frame may pass before the check: the weapon would hand the lock-on an empty target and
    // the drone would be gone again.
    lockOn->SetTarget(drone);
    EXPECT_THAT(camera().lockedOnTargets(), ElementsAre(boss, drone));
    lockOn->SetTarget(boss);
    lockOn->SetTarget(nullptr);
    EXPECT_THAT(camera().lockedOnTargets(), ElementsAre(boss));

    // x = 14 lies beyond the zone's end at 10, so the last hold on the boss goes as well.
    WalkAndRestAt(14);
    EXPECT_THAT(camera().lockedOnTargets(), ElementsAre());
}

TEST_F(CameraTest, TheLastEffectorEnteredWinsAndLeavingItBringsBackTheOneBefore) {
    PlaceEffector<CameraEffector_Distance>(2, 10)->targetDistance = -20;
    PlaceEffector<CameraEffector_Distance>(6, 14)->targetDistance = -30;
    const float usual = camera().distance;

    // The volumes overlap from 6 to 10. At 8 the second, entered last, sets -30, and going back to
    // 4 restores the first one's -20. At 12 the first has been left while the second still
    // applies, so -30 stays. At 16 the usual distance returns.
    for (const auto& [x, distance] : {std::pair{4.f, -20.f}, {8, -30}, {4, -20}, {8, -30}, {12, -30}, {16, usual}}) {
        WalkAndRestAt(x);
        EXPECT_FLOAT_EQ(camera().distance, distance) << "at " << x;
    }
}

TEST_F(CameraTest, EffectorsFollowTheSelectionAndLetGoOfARespawningHero) {
    PlaceEffector<CameraEffector_Offset>(2, 8)->targetOffset = kUp;
    const Ref<PlayerEntity> mate = SpawnHero(CharacterId::Dunmo);
    WalkAndRestAt(5);

    // The mate stands outside the volume and the hero at x = 5 inside it, so the offset has to
    // change with the selection, without anyone walking.
    for (const auto& [player, offset] : {std::pair{mate, kZero}, {hero, kUp}}) {
        squad().SwitchPlayer(player);
        RunFor(1.1s);
        EXPECT_EQ(camera().offset, offset);
    }
    hero->Vanish();
    squad().RespawnPlayer(hero, 0);
    RunFor(0.9s);
    // The offset still holds 0.9 s after the hero vanished and must be gone by 2.4 s, although he
    // never walked out of the volume.
    EXPECT_EQ(camera().offset, kUp);
    RunFor(1.5s);
    EXPECT_EQ(camera().offset, kZero);
}

TEST_F(CameraTest, ATurnIsUndoneOnLeavingUnlessItIsForGood) {
    const auto lasting = PlaceEffector<CameraEffector_Rotation>(2, 6);
    lasting->targetRotation = {70, 0, 0};
    lasting->overwriteDefaultRotation = true;
    PlaceEffector<CameraEffector_Rotation>(10, 14)->targetRotation = {30, 0, 0};

    // At 8 the hero has left the lasting volume and its 70 remains as the new default. The second
    // volume turns the rig to 30, and leaving it at 16 goes back to 70, not to the rotation from
    // before both.
    for (const auto& [x, pitch] : {std::pair{4.f, 70.f}, {8, 70}, {12, 30}, {16, 70}}) {
        WalkAndRestAt(x);
        EXPECT_NEAR(camera().object().eulerAngles().x, pitch, 0.1f) << "at " << x;
    }
}

TEST_F(CameraTest, EachFocusVolumeTakesItsOwnTargetAway) {
    const Ref<SceneObject> door = SceneObject::Create("Door"), lever = SceneObject::Create("Lever");
    PlaceEffector<CameraEffector_FocusTarget>(2, 10)->focusTarget = door;
    PlaceEffector<CameraEffector_FocusTarget>(6, 18)->focusTarget = lever;
    PlaceEffector<CameraEffector_FocusTarget>(14, 22)->focusTarget = lever;

    // At 12 the door's volume has been left and the first lever volume holds. By 20 that one has
    // been left too, but the third volume holds the same lever, so it has to stay on the list.
    for (const float x : {12.f, 20.f}) {
        WalkAndRestAt(x);
        EXPECT_THAT(camera().lockedOnTargets(), ElementsAre(lever)) << "at " << x;
    }
    WalkAndRestAt(16);
    // At 16 the hero is inside both lever volumes, and clearing the rig's target must still empty
    // the list.
    camera().SetTarget(nullptr);
    EXPECT_THAT(camera().lockedOnTargets(), ElementsAre());
}

// A boss zone is switched off when the boss falls, with the hero still standing in it.
TEST_F(CameraTest, AVolumeSwitchedOffUnderTheHeroRevertsAndAppliesAgainWhenSwitchedOn) {
    const Ref<SceneObject> boss = SceneObject::Create("Boss");
    const auto focus = PlaceEffector<CameraEffector_FocusTarget>(2, 10);
    focus->focusTarget = boss;
    const auto distance = PlaceEffector<CameraEffector_Distance>(2, 10);
    distance->targetDistance = -20;
    const float usual = camera().distance;
    WalkAndRestAt(6);
    ASSERT_THAT(camera().lockedOnTargets(), ElementsAre(boss));

    focus->object().SetActive(false);
    distance->object().SetActive(false);
    RunFor(1.1s);
    EXPECT_THAT(camera().lockedOnTargets(), ElementsAre());
    EXPECT_FLOAT_EQ(camera().distance, usual);

    // The hero has not moved, so the volume must notice him where he stands instead of waiting for
    // him to enter.
    focus->object().SetActive(true);
    RunFor(0.2s);
    EXPECT_THAT(camera().lockedOnTargets(), ElementsAre(boss));
}

TEST_F(CameraTest, AShakeFinishesAFocusAndEndsWhereItBegan) {
    const Vec3 place{10, 0, 10};
    // Without a target the rig does not follow the hero, so the focus and the shake are all that
    // moves it.
    camera().SetTarget(nullptr);
    const RoutineHandle focus = camera().Start(camera().Focus(place, 5));
    *MainCameraController::GlobalShakeStrengthMultiplier = 0.3f;
    Place<CameraShakeOnActivated>();
    // Read after the shake has been placed, because its start takes the unfinished focus straight
    // to its end. The next check finds the place in the middle without a single frame having
    // passed.
    const Vec3 rest = camera().position();
    EXPECT_NEAR(Distance(InRigsFrame(place), {0.5f, 0.5f}), 0, 0.001f);

    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        widest = std::max(widest, Distance(camera().position(), rest));
    }
    // The lower bound proves that there was a shake at all, the upper one that the multiplier of
    // 0.3 held it down. Half a second at 60 frames a second is enough for it to end.
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.03f), testing::Le(0.15f)));
    EXPECT_THAT(camera().position(), IsNear(rest));
    EXPECT_FALSE(focus.isRunning());
}

TEST_F(CameraTest, TheOrbitRigTurnsOnTheSpotUnlessAVolumeSuspendsIt) {
    const Vec3 post = UseCamera("Rigs/OrbitCamera")->position();
    PlaceEffector<CameraEffector_ToggleOrbitMode>(-9, -3);
    hero->object().Move({10, 0, 0});
    RunFor(2s);
    // The hero is 10 units to the side, yet the rig keeps its post and brings him to the middle by
    // turning.
    EXPECT_THAT(Flat(camera().position()), IsNear(Flat(post)));
    EXPECT_LT(Distance(InRigsFrame(hero->position()), {0.5f, 0.5f}), 0.05f);

    // From x = 10 this puts the hero at -6, the middle of the volume that reaches from -9 to -3.
    // There the rig has to leave its post.
    hero->object().Move({-16, 0, 0});
    RunFor(2s);
    EXPECT_LT(camera().position().x, -6);
}

TEST_F(CameraTest, TheDuelRigLooksPastTheHeroAtItsOpponent) {
    const Ref<Entity> opponent = PlaceDummy({-12, 0, 0});
    UseCamera("Rigs/DuelCamera").As<MainCameraController_TargetLockOnMode>()->primaryLockedOnTarget =
        opponent->object();
    RunFor(2s);
    EXPECT_LT(Distance(InRigsFrame(opponent->position()), {0.5f, 0.5f}), 0.01f);
    // The opponent takes the exact middle, while the hero stays in a narrow upright strip, from
    // 0.45 to 0.55 across and from 0.1 to 0.5 in height.
    EXPECT_TRUE(Rect(0.45f, 0.1f, 0.1f, 0.4f).Contains(InRigsFrame(hero->position())));
}

}  // namespace
}  // namespace kova
