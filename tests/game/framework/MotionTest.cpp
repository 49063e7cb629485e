/*
 * Moves objects, cameras and spawned effects through short stretches of time and compares their
 * poses with values worked out by hand. Components are placed, given their fields and then
 * stepped, so the tests also depend on settings made in a Place or Add callback having taken
 * effect by the time of the check. The last two tests build rotation players from markings and
 * check that a rebuild keeps, drops or adds the right ones. Directions follow the engine's axes,
 * where a yaw of 90 turns forward to the right.
 */
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenPlayer.h"
#include "game/framework/lifecycle/AutoRecycle.h"
#include "game/framework/lifecycle/TemplateSpawners.h"
#include "game/framework/transforms/AutoMotion.h"
#include "game/framework/transforms/CameraHelper.h"
#include "game/framework/transforms/DontGoThroughThings.h"
#include "game/framework/transforms/FollowTransform.h"
#include "game/framework/transforms/LookAtTarget.h"
#include "game/framework/transforms/ObjectPlacementController.h"
#include "game/framework/transforms/Reparenting.h"
#include "game/framework/transforms/RotationAnimationBuilder.h"
#include "game/framework/transforms/ScreenFitting.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, APulseCoversItsRangeWhereverItStarts) {
    // The three starts lie at the lower end, at the upper end and outside the range. Even from 3
    // the scale has to come back and then reach both ends.
    for (const float start : {1.f, 2.f, 3.f}) {
        const auto pulse = Place<AutoScaling>();
        pulse->object().SetLocalScale(Vec3(start));
        pulse->minScale = Vec3(1);
        pulse->maxScale = Vec3(2);
        pulse->scaleSpeed = Vec3(4);
        RunFor(1s);
        EXPECT_TRUE(RunUntil([&] { return pulse->object().localScale().x < 1.1f; }, 1s)) << start;
        EXPECT_TRUE(RunUntil([&] { return pulse->object().localScale().x > 1.9f; }, 1s)) << start;
    }
}

TEST_F(MotionTest, AFollowerTakesOnlyItsAxesAndTurnsItsOffset) {
    const auto follower = Place<FollowTransform>({1, 2, 3});
    follower->target = SceneObject::Create("Leader");
    follower->target->SetPose({10, 20, 30}, Euler(0, 90, 0));
    follower->followPositionY = false;
    follower->positionOffset = kForward;
    Step(2);
    // The forward offset turns with the leader's yaw of 90 and points right, so x is 10 + 1 = 11
    // and z stays 30. The follower keeps its own y of 2.
    EXPECT_THAT(follower->position(), IsNear({11, 2, 30}));
    EXPECT_THAT(follower->forward(), IsNear(kRight));
}

TEST_F(MotionTest, LookersUseAChosenCameraAndHideWithoutATarget) {
    // This camera is a decoy: a sign that picked it rather than its chosen camera would not face
    // right.
    Place<Camera>({0, 0, -5});
    const auto sign = Place<LookAtCamera>({}, [&](auto& looker) { looker.targetCamera = Place<Camera>({5, 0, 0}); });
    Step();
    EXPECT_THAT(sign->forward(), IsNear(kRight));
    EXPECT_FALSE(Place<LookAtTarget_PlayerOnly>()->object().isActive());
}

TEST_F(MotionTest, AFastObjectIsPutBackBeforeAThinWall) {
    Place<BoxCollider>({5, 0, 0})->SetSize({0.1f, 5, 5});
    const Ref<SceneObject> ball = Place<SphereCollider>()->object();
    ball->Add<DontGoThroughThings>();
    // This step lets the component see the ball at the origin, so that the jump to x = 10 has a
    // start to be measured from. The wall lies wholly between the two positions, and the ball
    // never overlaps it at either.
    Step();
    ball->SetPosition({10, 0, 0});
    Step();
    EXPECT_THAT(ball->position(), IsNear({4.5f, 0, 0}, 0.01f));
}

TEST_F(MotionTest, ABoundEffectStaysBehindAndThenGoesHome) {
    const auto hero = SceneObject::Create("Hero");
    const auto dust = SceneObject::Create("Dust", hero);
    dust->SetLocalPosition(kUp);
    dust->Add<EffectTransformBinding>([](auto& binding) {
        binding.duration = 1;
        binding.detachParentOnActivated = true;
    });
    // No step passes between adding the binding and this move, so the dust must hold its world
    // position from the moment the binding is added.
    hero->Move(kRight);
    RunFor(0.9s);
    EXPECT_THAT(dust->position(), IsNear(kUp));
    RunFor(0.2s);
    // After its one second the dust is back under the hero with its old local position, which now
    // includes the hero's move, and is switched off.
    EXPECT_THAT(dust->position(), IsNear(kUp + kRight));
    EXPECT_FALSE(dust->isActive());
}

TEST_F(MotionTest, AlignsAndStretchesToTheEdgesOfTheView) {
    using H = ObjectPlacementController::HorizontalAlignment;
    using V = ObjectPlacementController::VerticalAlignment;
    Screen::SetSize(1000, 500);
    const auto camera = Place<Camera>({0, 0, -10});
    camera->isOrthographic = true;
    camera->object().SetTag("MainCamera");

    // The view spans -10 to 10 across and -5 to 5 up, and the margins are left, top, right and
    // bottom. Left and top give -10 + 1 = -9 and 5 - 2 = 3. Stretching across leaves 20 - 1 - 3 =
    // 16, centred between -9 and 7 at -1; without a vertical stretch the height scales by the same
    // 16.
    const std::tuple<H, V, Vec3, Vec3> cases[] = {
        {H::Left, V::Top, {-9, 3, 0}, kOne},
        {H::Right, V::Bottom, {7, -1, 0}, kOne},
        {H::Stretch, V::None, {-1, 0, 0}, {16, 16, 1}},
        {H::Stretch, V::Stretch, {-1, 0, 0}, {16, 10, 1}},
    };
    for (const auto& [horizontal, vertical, position, scale] : cases) {
        const auto placed = Place<ObjectPlacementController>({}, [&](ObjectPlacementController& it) {
            it.horizontalAlignment = horizontal;
            it.verticalAlignment = vertical;
            it.margin = {1, 2, 3, 4};
        });
        EXPECT_THAT(placed->position(), IsNear(position));
        EXPECT_THAT(placed->object().localScale(), IsNear(scale));
    }

    Screen::SetSize(600, 1000);
    camera->object().Add<CameraViewportRatioController>();
    // A picture 600 wide and 900 high keeps a ratio of 2 to 3; the 100 rows left over are split
    // into 50 below and 50 above.
    EXPECT_NEAR(camera->pixelRect().y, 50, 0.01f);
    EXPECT_NEAR(camera->pixelRect().height, 900, 0.01f);
}

TEST_F(MotionTest, AProjectionBlendIsFrontLoadedAndEndsExactly) {
    // Halfway through, a factor of 1.9 has already brought the blend to 0.5 * 1.9 = 0.95.
    EXPECT_NEAR(CameraProjectionSwitcher::MatrixLerp(Mat4(0), Mat4(1), 0.5f, 1.9f)[0][0], 0.95f, 0.001f);
    const auto camera = Place<Camera>();
    camera->Start(CameraProjectionSwitcher::SwitchOrthographic(camera, 4, 0.5f));
    RunFor(0.6s);
    // The comparison is exact, so the switch has to finish on the target matrix itself and not
    // just close to it.
    EXPECT_TRUE(camera->projection() ==
                Camera::OrthographicProjection(4, Screen::aspect(), camera->nearClip, camera->farClip));
}

TEST_F(MotionTest, EachDelayedSpawnComesASecondLaterAndIsRecycled) {
    const auto puff = Place<AutoRecycle>();
    puff->duration = 1;
    MakeTemplate(puff->object());
    const auto spawner = Place<TemplateSpawnerWait>();
    spawner->objectTemplate = puff->object();

    std::vector<std::size_t> counts;
    spawner->Spawn();
    RunFor(0.25s);
    spawner->Spawn();
    // Spawns asked for at 0 and 0.25 appear at 1 and 1.25 and are recycled at 2 and 2.25. The
    // samples fall at 0.7, 1.15, 1.6, 2.05 and 2.5 seconds, which gives 0, 1, 2, 1, 0.
    for (int i = 0; i < 5; ++i) {
        RunFor(0.45s);
        counts.push_back(Scenes::FindAll<AutoRecycle>().size());
    }
    EXPECT_THAT(counts, ::testing::ElementsAre(0, 1, 2, 1, 0));
    // The two lived at the same time, so the pool could not serve both with one object.
    EXPECT_EQ(Pool::CountWaiting(puff->object()), 2);
}

TEST_F(MotionTest, TheRotationBuilderAimsItsPlayersAndSurvivesAShrunkenNest) {
    const auto builder = Place<RotationAnimationBuilder>();
    for (Ref<SceneObject>* part :
         {&builder->markingParent, &builder->rotationParent, &builder->MarkingNested, &builder->RotationNested,
          &builder->SpawnPoint, &builder->animationModel, &builder->markingTemplate, &builder->rotationTemplate,
          &builder->markingParentNestTemplate, &builder->rotationParentNestTemplate}) {
        *part = SceneObject::Create("Part");
    }
    builder->rotationTemplate->Add<TweenPlayer>([](auto& player) { player.autoPlay = false; });
    builder->SpawnPoint->SetPosition(kLeft);
    builder->rotationSettings.resize(2);
    for (auto& nest : builder->rotationSettings) nest.rotationSettingArray.resize(2);
    builder->Refresh();

    // The second nest shrinks from two settings to one. The next Refresh must drop its second
    // pair, leave the first nest whole and carry the new duration to the player.
    builder->rotationSettings[1].rotationSettingArray = {{.duration = 3}};
    builder->Refresh();
    EXPECT_TRUE(builder->MarkingNested->FindChild("MarkingNestParent1/MN12"));
    EXPECT_FALSE(builder->RotationNested->FindChild("RotationNestParent2/RN22"));
    const auto player = builder->RotationNested->FindChild("RotationNestParent2/RN21")->Get<TweenPlayer>();
    EXPECT_EQ(player->duration, 3);
    EXPECT_EQ(player->target, builder->animationModel);
    // The spawn point lies to the left, and turning forward to the left is a yaw of -90.
    EXPECT_THAT(player->endValue, IsNear({0, -90, 0}, 0.01f));
}

TEST_F(MotionTest, TheFlatRotationToolAddsOnlyMissingPairsAndAimsThem) {
    const auto setter = Place<TweenedRotationSetter>();
    setter->markingParent = SceneObject::Create("Markings", setter->object());
    setter->rotationParent = SceneObject::Create("Rotations", setter->object());
    setter->spawnPoint = setter->markingTemplate = SceneObject::Create("Marking");
    setter->rotationTemplate = Place<TweenedRotationSetter>()->object();
    setter->rotationTemplate->Add<TweenPlayer>([](auto& player) { player.autoPlay = false; });
    setter->durations = setter->delays = {2};
    setter->ids = {"Turn"};
    setter->easeType = {Ease::Linear};
    setter->BuildRotationMarking();
    // Building again must find the pair named Turn and add nothing, so there is still one marking.
    setter->BuildRotationMarking();
    ASSERT_EQ(setter->markingParent->children().size(), 1u);

    setter->markingParent->children()[0]->SetPosition(kLeft);
    // The marking was moved after the build, so the aim has to be worked out afresh here and
    // written to the rotation with the same id.
    setter->SetRotationToMarking();
    const auto player = setter->rotationParent->FindChild("Turn")->Get<TweenPlayer>();
    EXPECT_EQ(player->duration, 2);
    EXPECT_THAT(player->endValue, IsNear({0, -90, 0}, 0.01f));
}

}  // namespace
}  // namespace kova
