/*
 * Plays touches, drags and wheel turns into a canvas and checks which component answers, and in
 * what order. Buttons made by `AddButton` count into `clicks`, while recorders, toggles and
 * sliders write to `log`, whose whole content is then compared, so an extra event fails a test as
 * surely as a missing one. Gestures use canvas coordinates that match the rectangles given to
 * `Add`, and motion that goes on after a gesture is given time with `RunFor` before it is checked.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/AxisStick.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace kova {
namespace {

using ::testing::ElementsAre;

// Writes the drag events it receives into a log owned by the test. `log` starts as null and is
// used unchecked, so it must be set before a drag can reach the component. `OnDrop` runs on the
// receiver but records the name of the dragged object.
struct DragRecorder : Component, DragListener, DropListener {
    void OnDragBegin(const Pointer&) override { log->push_back("begin"); }
    void OnDragEnd(const Pointer&) override { log->push_back("end"); }
    void OnDrop(const Pointer& pointer) override { log->push_back("drop " + pointer.dragged->name()); }
    std::vector<std::string>* log = nullptr;
};
KOVA_PLAIN_TYPE(DragRecorder, Component);

class PointerTest : public CanvasTest {
public:
    // The handler also checks that the button is already the selected object when its click is
    // reported, so selection has to come before `onClick`.
    Ref<Button> AddButton(Rect area, Ref<SceneObject> parent = {}) {
        const auto button = Add<Button>(area, parent);
        button->onClick.Subscribe([=, this] {
            EXPECT_EQ(UISystem::selected(), button->object());
            ++clicks;
        });
        return button;
    }

    int clicks = 0;
    std::vector<std::string> log;
};

TEST_F(PointerTest, OnlyAReachableButtonClicks) {
    using Change = std::function<void(Button&, SceneObject&)>;
    // The panel is added after the button under the same parent, so it lies over it.
    // `blocksTouches` is what makes it stop the tap: the same image without it counts as a
    // decoration and lets the tap through.
    const auto cover = [&](Button&, SceneObject& panel) { Add<Image>({0, 0, 300, 300}, panel)->blocksTouches = true; };
    const std::tuple<const char*, Change, int> cases[] = {
        {"plain", [](auto&, auto&) {}, 1},
        {"under a decoration", [&](auto&, auto& panel) { Add<Image>({0, 0, 300, 300}, panel); }, 1},
        {"under a panel", cover, 0},
        {"lifted over that panel",
         [&](Button& button, SceneObject& panel) {
             cover(button, panel);
             button.object().Add<Canvas>()->sortOrder = 1;
         },
         1},
        {"lifted, but in a ghosted panel",
         [](Button& button, SceneObject& panel) {
             // A canvas of its own lifts the button over its siblings but does not free it from
             // the groups above it.
             button.object().Add<Canvas>()->sortOrder = 1;
             panel.Add<CanvasGroup>()->SetBlocksTouches(false);
         },
         0},
        {"switched off", [](auto& button, auto&) { button.SetInteractable(false); }, 0},
        {"locked", [](auto&, SceneObject& panel) { panel.Add<CanvasGroup>()->SetInteractable(false); }, 0},
        {"ghosted", [](auto&, SceneObject& panel) { panel.Add<CanvasGroup>()->SetBlocksTouches(false); }, 0},
        {"clipped away", [](auto&, SceneObject& panel) { panel.Add<ClipArea>(); }, 0},
    };
    for (const auto& [name, change, expected] : cases) {
        const auto panel = AddRect({0, 0, 100, 100});
        // The button covers 120 to 180 each way, outside its parent's 100 by 100 rectangle. That
        // matters just for the clipped case, where the parent cuts off all of it.
        change(*AddButton({120, 120, 60, 60}, panel), *panel);
        Tap({150, 150});
        EXPECT_EQ(std::exchange(clicks, 0), expected) << name;
        // Hides this case's objects, or they would still be there to catch the next case's tap at
        // the same point.
        panel->SetActive(false);
    }
}

TEST_F(PointerTest, OnACameraCanvasTouchesFindButtonsThroughItsCamera) {
    canvas->mode = CanvasMode::Camera;
    canvas->camera = Place<Camera>({3, 8, -5});
    canvas->camera->object().SetEulerAngles({40, 70, 0});
    // A canvas inside another is only a rectangle of it, and is seen through the same camera.
    const auto inner = AddRect({100, 100, 300, 300});
    inner->Add<Canvas>();
    const auto button = AddButton({50, 50, 60, 60}, inner);
    Step();

    // A lens shift slides the view, and the canvas that fills it goes along.
    for (const Vec2& shift : {Vec2(), Vec2(-0.2f, 0.1f)}) {
        canvas->camera->lensShift = shift;
        Step();
        const Vec2 centre = button->Get<UIRect>()->screenCenter();
        // The offsets add up through the inner canvas: 100 + 50 + half of 60 is 180. Neither the
        // tilted camera nor the lens shift may move that point, and (145, 180) is 5 short of the
        // button's left edge.
        EXPECT_LT(Distance(centre, Vec2(180, 180)), 0.1f) << shift.x;
        EXPECT_EQ(UISystem::HitTest(centre), button->object()) << shift.x;
        EXPECT_FALSE(UISystem::HitTest({145, 180})) << shift.x;
        Tap(centre);
        EXPECT_EQ(std::exchange(clicks, 0), 1) << shift.x;
    }
}

TEST_F(PointerTest, OnAWorldCanvasATapHitsWhereTheLensShowsTheButton) {
    canvas->mode = CanvasMode::World;
    Step();
    canvas->object().SetPosition({0, 0, 10});
    canvas->object().SetLocalScale(Vec3(0.01f));
    const auto view = Place<Camera>();
    view->object().SetTag("MainCamera");
    const auto button = AddButton({-30, -30, 60, 60});
    Step();
    const Vec2 centred = button->Get<UIRect>()->screenCenter();

    view->lensShift = {-0.25f, 0};
    Step();
    const Vec2 shifted = button->Get<UIRect>()->screenCenter();
    // Unlike a canvas that follows its camera, one standing in the world moves across the screen:
    // a shift of -0.25 slides it left by a quarter of the screen's width, and its old place no
    // longer hits.
    EXPECT_NEAR(shifted.x, centred.x - 0.25f * float(Screen::width()), 0.5f);
    EXPECT_FALSE(UISystem::HitTest(centred));
    Tap(shifted);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, FingersPressSeparatelyAndSlidingOffOrCancellingClicksNothing) {
    const auto left = AddButton({0, 0, 100, 100});
    const auto right = AddButton({200, 0, 100, 100});
    Press({50, 50}, 0);
    Press({250, 50}, 1);
    EXPECT_TRUE(left->isPressed() && right->isPressed());

    Lift(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(right->isPressed());
    // The second finger ends over the left button. Neither button may click: the right one was
    // left before the lift, and the left one was not where this finger went down.
    Move({50, 50}, 1);
    Lift(1);

    Press({50, 50});
    // Cancelling ends the press without a lift, so the button is released but the count stays at
    // 1.
    Input::CancelAll();
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(left->isPressed() || right->isPressed());
}

TEST_F(PointerTest, DropArrivesBeforeTheDragEnds) {
    const auto item = Add<DragRecorder>({0, 0, 100, 100});
    item->object().SetName("Item");
    item->log = Add<DragRecorder>({200, 0, 100, 100})->log = &log;

    // Three units are too short to begin a drag, so this leaves nothing in the log; the next one
    // ends on the second recorder, which receives the drop.
    Drag({50, 50}, {53, 50}, 2);
    Drag({50, 50}, {250, 50}, 4);
    EXPECT_THAT(log, ElementsAre("begin", "drop Item", "end"));
}

TEST_F(PointerTest, AimingStickKeepsItsButtonHeldAndLetsGoWhenHidden) {
    const auto button = AddButton({100, 100, 80, 80});
    button->object().Add<AxisStick>()->horizontalAxis = "Aim";
    Press({140, 140});
    Move({105, 140});
    EXPECT_NEAR(AxisStick::Axis("Aim"), -0.5f, 0.01f);
    EXPECT_TRUE(button->isPressed());

    // Hiding the stick in mid-pull must bring the axis back to 0 at once, with no frame run in
    // between; otherwise the aim would stay at its last value.
    button->object().SetActive(false);
    EXPECT_EQ(AxisStick::Axis("Aim"), 0);
}

TEST_F(PointerTest, InAGroupTheToggleGoingOffReportsFirstAndOneStaysOn) {
    const auto group = canvas->object().Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    for (int i = 0; i < 2; ++i) {
        toggles.push_back(Add<Toggle>({i * 100.f, 0, 100, 100}));
        toggles[i]->SetGroup(group);
        toggles[i]->onValueChanged.Subscribe([=, this](bool isOn) { log.push_back(fmt::format("{} {}", i, isOn)); });
    }

    toggles[0]->SetIsOn(true);
    Tap({150, 50});
    // Tapping the toggle that is already on changes nothing and reports nothing, because the group
    // keeps one on.
    Tap({150, 50});
    EXPECT_THAT(log, ElementsAre("0 true", "0 false", "1 true"));
}

TEST_F(PointerTest, SliderReportsChangesFromFingerAndCodeAlike) {
    const auto slider = Add<Slider>({100, 0, 200, 50});
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->onValueChanged.Subscribe([&](float value) { log.push_back(FormatNumber(value)); });

    // The finger is 62 of 200 along, which gives 3.1 of 10 and rounds to 3. The move far outside
    // still counts and stops at 10, so setting 99 afterwards is no change and goes unreported.
    Press({162, 25});
    Move({900, 400});
    Lift();
    slider->SetValue(99);
    slider->SetValue(4);
    EXPECT_THAT(log, ElementsAre("3", "10", "4"));
}

TEST_F(PointerTest, ScrollingCancelsAClickCoastsAndSpringsBackEvenInAPause) {
    const auto view = Add<ScrollView>({0, 0, 300, 400});
    // The content's top meets the view's: -1600 + 2000 = 400. That leaves 1600 of travel, with
    // position 1 at the top, so dragging by 160 gives 0.9.
    view->content = AddRect({0, -1600, 300, 2000}, view->object())->Get<UIRect>();
    // The button fills the content, so both drags start on it and would click if scrolling did not
    // cancel the press.
    AddButton({0, 0, 300, 2000}, view->content->object());
    // With game time stopped, coasting and springing back have to run on real time.
    Time::SetScale(0);

    Drag({100, 100}, {100, 260}, 10);
    const float released = view->verticalPosition();
    EXPECT_NEAR(released, 0.9f, 0.02f);
    RunFor(1s);
    EXPECT_LT(view->verticalPosition(), released - 0.1f);

    view->SetVerticalPosition(1);
    Drag({100, 300}, {100, 100}, 10);
    EXPECT_GT(view->verticalPosition(), 1);
    RunFor(1s);
    EXPECT_NEAR(view->verticalPosition(), 1, 0.0001f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AWheelScrollsWhatIsUnderThePointerAndStopsAtTheEnds) {
    const auto view = Add<ScrollView>({0, 0, 300, 400});
    view->content = AddRect({0, -1600, 300, 2000}, view->object())->Get<UIRect>();
    AddButton({0, 0, 300, 2000}, view->content->object());
    const auto pages = Add<PageView>({400, 0, 400, 300});
    pages->content = AddRect({}, pages->object())->Get<UIRect>();
    for (int i = 0; i < 3; ++i) AddRect({}, pages->content->object());
    pages->UpdatePages();
    view->SetVerticalPosition(1);

    // Toward the player scrolls down: a notch is a fifth of the view's 400 of the content's 1600 of travel.
    Input::TurnWheel({100, 100}, -1);
    Step();
    EXPECT_NEAR(view->verticalPosition(), 0.95f, 0.001f);
    // Forty notches would go far past the top, yet one frame later the position is exactly at the
    // end: the wheel does not overshoot as a finger does.
    Input::TurnWheel({100, 100}, 40);
    Step();
    EXPECT_NEAR(view->verticalPosition(), 1, 0.0001f);

    Input::TurnWheel({600, 100}, -1);
    RunFor(1s);
    EXPECT_EQ(pages->page(), 1);
    EXPECT_NEAR(view->verticalPosition(), 1, 0.0001f);

    // Behind a panel that stops touches, the list stays put.
    Add<Image>({0, 0, 300, 400})->blocksTouches = true;
    Input::TurnWheel({100, 100}, -3);
    Step();
    EXPECT_NEAR(view->verticalPosition(), 1, 0.0001f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, PagesTurnOnAFlickOrALongPullAndRestOnWholePages) {
    const auto view = Add<PageView>({100, 0, 400, 300});
    view->content = AddRect({}, view->object())->Get<UIRect>();
    for (int i = 0; i < 3; ++i) AddRect({}, view->content->object());
    view->UpdatePages();

    // Distance, frames and the page expected, each pull starting from the page before. Fifty units
    // turn the page when done in 3 frames but not in 60; 150 of the page's 400 are enough even
    // when slow. The second -150 finds no page after the last.
    const std::tuple<float, int, int> pulls[] = {{-50, 60, 0}, {-50, 3, 1}, {-150, 60, 2}, {-150, 60, 2}, {150, 60, 1}};
    for (const auto& [distance, frames, page] : pulls) {
        Drag({300, 100}, {300 + distance, 100}, frames);
        RunFor(1s);
        // Stops here on a wrong page, as the following pulls build on it.
        ASSERT_EQ(view->page(), page);
        // The pages were added with empty rectangles, so this also shows that they take on the
        // view's size.
        EXPECT_EQ(OnScreen(*view->content->object().children()[page]->Get<UIRect>()), Rect(100, 0, 400, 300));
    }
}

}  // namespace
}  // namespace kova
