/*
 * Drives the small displays of a running game by changing the clock, the hero, grenades or health
 * and then reading the text, sprite or position that each display shows. The fixture spawns a hero
 * first, as the minimap and the distance marker follow one. Displays that refresh with the frame
 * need a Step or RunFor between the change and the check.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gadgets/projectiles/Grenade.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/Readouts.h"
#include "game/ui/minimap/MinimapManager.h"
#include "game/ui/minimap/MinimapObject.h"
#include "game/ui/minimap/ProjectileDetector.h"
#include "support/game/HudTest.h"

namespace kova {

namespace {

class ReadoutsTest : public HudTest {
public:
    ReadoutsTest() { SpawnHero(); }
};

TEST_F(ReadoutsTest, TheCountdownTurnsUrgentHoldsInAPauseAndStopsAtZero) {
    CountdownTimer& timer = *hud().countdownTimer;
    timer.Show(75.5f);
    EXPECT_EQ(timer.textTimer->text(), "01:15.50");
    EXPECT_EQ(timer.background->sprite(), timer.backgroundSpriteNormal);

    timer.SetCountdown(10);
    // Set before the pause so that it is in force during it: even on unscaled time the countdown
    // must hold, and still reads ten a second later.
    timer.unscaledTimeUpdate = true;
    game().PauseGame();
    RunFor(1s);
    EXPECT_EQ(timer.textTimer->text(), "00:10.00");
    EXPECT_EQ(timer.background->sprite(), timer.backgroundSpriteUrgent);

    game().ResumeGame();
    // Eleven seconds against a count of ten: the text must stop at zero and not run on below it.
    RunFor(11s);
    EXPECT_EQ(timer.textTimer->text(), "00:00.00");
}

TEST_F(ReadoutsTest, TheMinimapTrailsThePlayerAndKeepsAFarGoalAtItsRim) {
    MinimapManager& minimap = *MinimapManager::instance();
    minimap.originRange = 10;
    const Vec3 start = minimap.origin();
    const auto goal = Place<MinimapObject>({-80, start.y, 0}, [](MinimapObject& made) {
        made.iconTemplate = LoadTemplate<MinimapIcon>("Minimap/Goal");
        made.shouldClampWithinMapBounds = true;
    });
    // The origin moves only by what exceeds originRange: 15 units of travel less a range of 10
    // shift it by 5.
    hero->object().Move({15, 0, 0});
    Step(2);
    EXPECT_THAT(minimap.origin(), IsNear(start + Vec3(5, 0, 0), 0.05f));
    // The goal at x = -80 lies far off the map, so its icon is held at the rim, which has moved on
    // with the origin: 5 - mapBounds.
    EXPECT_NEAR(goal->icon()->object().localPosition().x, 5 - minimap.mapBounds, 0.05f);
    EXPECT_FALSE(MinimapManager::RegisterMapObject(*goal));

    goal->object().SetActive(false);
    Step();
    EXPECT_FALSE(goal->icon()->object().isActive());
    goal->object().Destroy();
    Step(2);
    EXPECT_EQ(minimap.icons().size(), 1u);
}

TEST_F(ReadoutsTest, GrenadeWarningsGoWithARecycledGrenadeAndComeBackOrange) {
    Place("HUD/GrenadeRadar", {0, 20, 0})->Get<ProjectileDetector>()->SetEnabled(true);
    Place("Parts/Dart", {0, 21, 0});  // Other shots must not hide them.
    const auto lob = [&](float distance) {
        const Ref<SceneObject> grenade = Place("Enemies/Shots/Grenade", {distance, 20, 0});
        Step(3);
        return grenade;
    };
    const Ref<SceneObject> near = lob(5);
    const auto arrow = Scenes::Find<ProjectileIndicator_Direction>();
    EXPECT_EQ(Scenes::FindAll<OnScreenProjectileIndicator>().size(), 2u);
    EXPECT_EQ(arrow->arrowImage->sprite(), arrow->redArrow);
    EXPECT_GT(arrow->object().up().x, 0.9f);

    near->SetActive(false);
    Step();
    EXPECT_FALSE(Scenes::Find<OnScreenProjectileIndicator>());

    lob(-18);
    // The first grenade's arrow is used again, so its sprite has to change from red at distance 5
    // to orange at distance 18.
    ASSERT_EQ(Scenes::Find<ProjectileIndicator_Direction>(), arrow);
    EXPECT_EQ(arrow->arrowImage->sprite(), arrow->orangeArrow);
}

TEST_F(ReadoutsTest, HealthAndDistanceAreReportedInTheFormsThatAreWired) {
    const Ref<Entity> dummy = PlaceDummy({10, 0, 0});
    dummy->hpMax = 40;
    std::string percent;
    Place<EntityHPDisplay>({}, [&](EntityHPDisplay& display) {
        display.entity = dummy;
        display.onHpPercentTextUpdated.Subscribe([&](const std::string& text) { percent = text; });
    });
    Color tint;
    const auto marker = Place<PlayerTargetDistanceMarker>({}, [&](auto& made) {
        made.player = hero->object();
        made.target = dummy->object();
        made.distanceText = Place<Label>();
        made.distanceStringFormat = "{0:0} m";
        made.distanceRangeColorMap = {kBlack, kWhite};
        made.onDistanceRangeColorUpdated.Subscribe([&](Color color) { tint = color; });
    });
    Step();
    EXPECT_EQ(percent, "25%");
    EXPECT_EQ(marker->distanceText->text(), "5 m");
    EXPECT_NEAR(tint.r, 0.5f, 0.01f);

    dummy->SetHp(20);
    // No Step comes between, so SetHp itself has to send the new text: 20 of 40 is 50%.
    EXPECT_EQ(percent, "50%");
}

TEST_F(ReadoutsTest, ARouteIsFlattenedOntoTheChosenPlane) {
    using enum UILinePathRenderer::Plane;
    const Ref<SceneObject> route = PlaceZone({10, 0, 0}, kOne);
    for (const Vec3& point : {Vec3(1, 2, 3), Vec3(4, 5, 6)}) PlaceZone(point, kOne)->SetParent(route);

    // The plane names the two axes kept, in that order: (4, 5, 6) on ZY becomes (6, 5). The
    // parent's own x of 10 must not be added.
    for (const auto& [plane, end] : {std::pair(XY, Vec2(4, 5)), {XZ, Vec2(4, 6)}, {ZY, Vec2(6, 5)}}) {
        const auto drawer = Place<UILinePathRenderer>({}, [&](UILinePathRenderer& made) {
            // The empty path must add no line, hence the single renderer expected below.
            made.pathsList = {{}, {route}};
            made.lineRendererTemplate = Place<Polyline>();
            made.pathPlane = plane;
        });
        Step();
        ASSERT_EQ(drawer->lineRenderers().size(), 1u);
        EXPECT_THAT(drawer->lineRenderers()[0]->points, ::testing::ElementsAre(::testing::_, end));
    }
}

}  // namespace

}  // namespace kova
