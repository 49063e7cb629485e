/*
 * Measures where the camera's axis falls on the screen while the HUD's right column covers part of
 * it. The fixture spawns a hero and offers two static measures in pixels: the axis projected
 * through the main camera, and the column's left edge read from the laid-out rectangles. The tests
 * change the screen's size, the controls or the rig's sight, let the picture settle for 1.5
 * seconds and hold the two measures against each other or against the plain middle.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/ui/hud/HudFraming.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/pad/VirtualPadController.h"
#include "support/game/HudTest.h"

namespace kova {
namespace {

class HudFramingTest : public HudTest {
public:
    HudFramingTest() { SpawnHero(); }

    /// Where the screen shows the point that the camera looks at, the hero's.
    static float AxisOnScreen() {
        // Every point on the camera's forward axis projects to the same pixel, so the 20 units
        // only need to lie in front of it.
        const Camera& view = *MainCameraController::mainCamera();
        return view.WorldToScreen(view.position() + view.forward() * 20.f).x;
    }
    /// The left edge of the leftmost thing at the screen's right, in pixels.
    static float ColumnEdge() {
        float edge = kInfinity;
        for (const std::string_view name : {"Action2", "OpenItems", "Minimap", "Crons"}) {
            const Ref<UIRect> rect = Scenes::FindNamed(name)->Get<UIRect>();
            edge = std::min(edge, rect->LocalToScreen(rect->rect().min()).x);
        }
        return edge;
    }
};

TEST_F(HudFramingTest, TheHeroStandsInTheMiddleOfWhatTheRightColumnLeavesAtEveryShapeOfScreen) {
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {2520, 1080}, {1024, 768}}) {
        Screen::SetSize(width, height);
        RunFor(1.5s);
        const float column = float(width) - ColumnEdge();
        // Without a real column the expected place below would be the plain middle, and the test
        // would pass with no framing at all.
        EXPECT_GT(column, 0.2f * float(width)) << width << "x" << height;
        EXPECT_NEAR(Scenes::Find<HudFraming>()->columnWidth(), column, 1) << width << "x" << height;
        // A column of 300 pixels on a 1280 screen, for instance, leaves 980, so the axis belongs
        // at 490 and not at 640.
        EXPECT_NEAR(AxisOnScreen(), (float(width) - column) / 2, 2) << width << "x" << height;
    }
}

TEST_F(HudFramingTest, ThePictureGlidesBackToTheMiddleWithoutTheColumnOrDownASight) {
    RunFor(1.5s);
    const float middle = float(Screen::width()) / 2;
    const float framed = AxisOnScreen();
    // The picture must start over 100 pixels off the middle, or the check for more than 50 after
    // one frame couldn't tell a glide from a jump.
    ASSERT_LT(framed, middle - 100);
    const Vec3 pose = MainCameraController::mainCameraTransform()->position();

    const auto hideControls = [](bool hidden) {
        VirtualPadController::instance()->ToggleActive(!hidden);
        PlayerPanelController::instance()->ToggleActive(!hidden);
    };
    // The rig's sight turns the camera too, so the pose is checked before it.
    const auto lookDownASight = [](bool looks) { camera().shouldFollowTargetRotation = looks; };
    // The unary plus turns each captureless lambda into a plain function pointer, which gives both
    // pairs one type and lets the loop compare `change` below.
    for (const auto& [what, change] :
         {std::pair{"controls hidden", +hideControls}, {"down a sight", +lookDownASight}}) {
        change(true);
        Step();
        EXPECT_LT(AxisOnScreen(), middle - 50) << what << ": it glides, and does not jump.";
        RunFor(1.5s);
        EXPECT_NEAR(AxisOnScreen(), middle, 2) << what;
        change(false);
        RunFor(1.5s);
        if (change == +hideControls) {
            EXPECT_NEAR(AxisOnScreen(), framed, 2) << what;
            EXPECT_THAT(MainCameraController::mainCameraTransform()->position(), IsNear(pose, 0.01f))
                << "Only the picture moves, never the camera.";
        }
    }
}

}  // namespace
}  // namespace kova
