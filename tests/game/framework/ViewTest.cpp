/*
 * Drives view controllers through showing and closing, with different transitions, and then the
 * classes that steer several views or buttons. PlainView gives a view that changes state at once,
 * which keeps timing out of the tests on stacks, sequences and tabs. AddTransition turns such a
 * view into a timed one, and FadingView also records its events in heard, so that order and
 * repetition can be checked. The timed tests look shortly before and shortly after the moment a
 * change is due.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/views/AnimatedViewTransitions.h"
#include "game/framework/views/LoadingViewController.h"
#include "game/framework/views/PagingPanelController.h"
#include "game/framework/views/TweenedViewTransitions.h"
#include "game/framework/views/UISequentialViewsController.h"
#include "game/framework/views/UIViewManager.h"
#include "game/framework/views/ViewControllerToggle.h"
#include "game/framework/widgets/ButtonKeyBinding.h"
#include "game/framework/widgets/HoldButton.h"

namespace kova {
namespace {

using ::testing::ElementsAre;
using enum ViewState;

class ViewTest : public CanvasTest {
protected:
    /// A closed view that shows and closes inside the call.
    template <class T = UIViewController>
    Ref<T> PlainView() {
        return Place<T>({}, [&](T& controller) {
            controller.view = AddRect({100, 100, 200, 200});
            // The view starts hidden so that it matches a closed controller.
            controller.view->SetActive(false);
            controller.hasViewTransition = false;
        });
    }

    // PlainView switched transitions off, so the flag is raised again here, and Initialize comes
    // last, when the component and the flag are both in place. Many callers set fields on the
    // returned transition afterwards, so a transition has to read those when the view moves, not
    // during Initialize.
    template <class Transition>
    Ref<Transition> AddTransition(const Ref<ViewController>& controller, std::function<void(Transition&)> setUp = {}) {
        const Ref<Transition> transition = controller->object().Add<Transition>(setUp);
        controller->hasViewTransition = true;
        controller->Initialize();
        return transition;
    }

    /// One that fades in and out in half a second.
    Ref<UIViewController> FadingView() {
        const auto panel = PlainView();
        panel->viewCanvasGroup = panel->view->Add<CanvasGroup>();
        AddTransition<DoFadeCanvasTransition>(panel)->fadeTarget = panel->viewCanvasGroup;
        panel->ViewStartShowingEvent.Subscribe([this] { heard.push_back("showing"); });
        panel->ViewReadyEvent.Subscribe([this] { heard.push_back("ready"); });
        panel->ViewStartClosingEvent.Subscribe([this] { heard.push_back("closing"); });
        panel->ViewClosedEvent.Subscribe([this] { heard.push_back("closed"); });
        return panel;
    }

    std::vector<std::string> heard;
};

TEST_F(ViewTest, IsLockedAndDeafToRequestsWhileItMoves) {
    const auto panel = FadingView();
    panel->Show();
    // The view is still opening, so this Close is dropped, not queued. A quarter of a second into
    // a fade of half a second, alpha is 0.5 and still rising.
    panel->Close();
    RunFor(0.25s);
    EXPECT_EQ(panel->viewState(), TransitioningReady);
    EXPECT_NEAR(panel->viewCanvasGroup->alpha(), 0.5f, 0.05f);
    EXPECT_FALSE(panel->interactable());

    RunFor(0.4s);
    EXPECT_TRUE(panel->interactable());
    // Show does nothing on a ready view, Close starts the way out, and the second Show is dropped
    // because the view is moving again. That is why each of the four events is heard just once.
    panel->Show();
    panel->Close();
    panel->Show();
    // The view object stays active until the closing fade is over.
    EXPECT_TRUE(panel->view->isActive());

    RunFor(0.7s);
    EXPECT_FALSE(panel->view->isActive());
    EXPECT_THAT(heard, ElementsAre("showing", "ready", "closing", "closed"));
}

TEST_F(ViewTest, AnInterruptibleViewTurnsRoundWithoutAJump) {
    const auto panel = FadingView();
    panel->interruptibleViewTransition = true;
    panel->Show();
    RunFor(0.4s);
    // After 0.4 of 0.5 seconds alpha is 0.8. The way back starts from there and again takes half a
    // second, so 0.25 seconds later alpha is 0.8 * 0.5 = 0.4. Starting from 1 would give 0.5, a
    // visible jump.
    panel->Close();
    RunFor(0.25s);
    panel->Show();
    EXPECT_NEAR(panel->viewCanvasGroup->alpha(), 0.4f, 0.05f);

    RunFor(0.7s);
    EXPECT_EQ(panel->viewCanvasGroup->alpha(), 1);
    EXPECT_TRUE(panel->interactable());
    // The first showing and the closing were both cut short, so neither ready nor closed is heard
    // for them.
    EXPECT_THAT(heard, ElementsAre("showing", "closing", "showing", "ready"));
}

TEST_F(ViewTest, WaitsForItsSlowestTransitionAndOnlyRealTimeOnesRunInAPause) {
    const auto panel = PlainView();
    const Ref<UIRect> rect = panel->view->Get<UIRect>();
    // This transition alone runs on real time; the slide and the rotation follow the scaled clock
    // and stand still while the scale is 0.
    AddTransition<DoScaleViewTransition>(panel)->isIndependentUpdate = true;
    AddTransition<DoSlideViewTransition>(panel)->viewReadyPositionOffset = {0, -50, 0};
    AddTransition<DoRotateViewTransition>(panel)->viewReadyAnglesOffset = {0, 0, 30};
    Time::SetScale(0);
    Step();
    panel->Show();
    EXPECT_THAT(panel->view->localScale(), IsNear(kZero));

    RunFor(1s);
    // One transition has finished, but the view may not become ready before the other two. They
    // still stand at their starting offsets: 200 - 50 = 150 in height, and 30 degrees.
    EXPECT_EQ(panel->viewState(), TransitioningReady);
    EXPECT_THAT(panel->view->localScale(), IsNear(kOne));
    EXPECT_NEAR(rect->anchoredPosition().y, 150, 0.01f);
    EXPECT_NEAR(panel->view->localEulerAngles().z, 30, 0.01f);

    Time::SetScale(1);
    RunFor(0.7s);
    EXPECT_EQ(panel->viewState(), Ready);
    EXPECT_NEAR(rect->anchoredPosition().y, 200, 0.01f);
    EXPECT_THAT(panel->view->up(), IsNear(kUp));
}

TEST_F(ViewTest, AClipTransitionLastsAsLongAsItsClip) {
    const auto panel = PlainView();
    const auto transition = AddTransition<AnimationViewTransition>(panel);
    transition->viewAnimation = panel->view->Add<ClipPlayer>();
    // A clip made with its default values lasts about a second, which the checks at 0.9 and 1.1
    // seconds enclose.
    transition->viewReadyClip = MakeAsset<AnimationClip>();
    panel->Show();
    RunFor(0.9s);
    EXPECT_EQ(panel->viewState(), TransitioningReady);
    RunFor(0.2s);
    EXPECT_EQ(panel->viewState(), Ready);
}

TEST_F(ViewTest, AnAnimatorTransitionLastsOneRoundOfItsStateOrNoneWithoutOne) {
    const auto panel = PlainView();
    const auto transition = AddTransition<AnimatorViewTransition>(panel);
    transition->animator = panel->view->Add<Animator>(
        [](Animator& animator) { animator.SetGraph(Resources::Load<AnimatorGraph>("Tests/PuppetGraph")); });
    transition->readyStateName = "Hurt";
    panel->Show();
    RunFor(0.9s);
    EXPECT_EQ(panel->viewState(), TransitioningReady);
    RunFor(0.2s);
    EXPECT_EQ(panel->viewState(), Ready);

    // No state name was set for closing, so there is nothing to wait for and the view closes
    // within two frames.
    panel->Close();
    Step(2);
    EXPECT_EQ(panel->viewState(), Closed);
}

TEST_F(ViewTest, TheFirstAutoCloseStillFallsDueAfterShowingAgain) {
    const auto toast = PlainView();
    toast->autoClose = true;
    toast->Show();
    RunFor(0.7s);
    // The countdown of the first Show is still running at 0.7 seconds, and neither Close nor the
    // second Show cancels it. The view closes by 1.1 seconds, only 0.4 after the second Show,
    // which is too soon for that one's own countdown.
    toast->Close();
    toast->Show();
    EXPECT_EQ(toast->viewState(), Ready);
    RunFor(0.4s);
    EXPECT_EQ(toast->viewState(), Closed);
}

TEST_F(ViewTest, TheStackRetracesItsStepsEvenThroughARepeatedView) {
    const auto a = PlainView();
    const auto b = PlainView();
    const auto stack = Place<UIViewManager>();
    // Four switches can be followed by three steps back, which must end on the first a with no
    // previous view left. The two b entries in a row are the hard case: stepping from one to the
    // other must not leave b open at the end.
    for (const auto& next : {a, b, b, a}) stack->SwitchView(next);

    stack->SwitchToPreviousView();
    EXPECT_EQ(stack->GetCurrentView(), b);
    EXPECT_EQ(a->viewState(), Closed);

    stack->SwitchToPreviousView();
    stack->SwitchToPreviousView();
    EXPECT_EQ(a->viewState(), Ready);
    EXPECT_EQ(b->viewState(), Closed);
    EXPECT_FALSE(stack->GetPreviousView());
}

TEST_F(ViewTest, ASequenceStopsAtItsLastStepAndClosesItWithItself) {
    const auto steps = PlainView<UISequentialViewsController>();
    steps->viewControllers = {PlainView(), PlainView()};
    steps->Show();
    steps->SwitchNextView();
    // The second view is the last, so this call changes nothing: it neither wraps round to the
    // first view nor closes the sequence.
    steps->SwitchNextView();
    EXPECT_EQ(steps->viewControllers[0]->viewState(), Closed);
    EXPECT_EQ(steps->currentViewController()->viewState(), Ready);

    steps->Close();
    EXPECT_EQ(steps->viewControllers[1]->viewState(), Closed);
}

TEST_F(ViewTest, ALoadingViewShowsOneStateAndClosesOnlyWhereAsked) {
    using State = LoadingViewController::State;
    const auto loading = PlainView<LoadingViewController>();
    loading->autoCloseForSucceededState = true;
    // There is one content object for each value of State, so the loop further down can check that
    // the failed one alone is active.
    for (const State state : EnumValues<State>())
        loading->stateContents.emplace_back(Place<LoadingViewStateContent>())->state = state;

    loading->Show(State::Loading);
    loading->ChangeState(State::Failed);
    // Two seconds are longer than the wait after which the succeeded state closes the view, so
    // this shows that Failed does not close by itself.
    RunFor(2s);
    EXPECT_EQ(loading->viewState(), Ready);
    for (const auto& content : loading->stateContents)
        EXPECT_EQ(content->object().isActive(), content->state == State::Failed);

    loading->ChangeState(State::Succeeded);
    RunFor(1.1s);
    EXPECT_EQ(loading->viewState(), Closed);
}

TEST_F(ViewTest, PagingReportsEachRealChangeOnce) {
    const auto paging = PlainView<PagingPanelController>();
    paging->pageToggleGroup = Add<ToggleGroup>({0, 0, 400, 100});
    paging->pageToggleTemplate = Add<PageToggle>({0, 0, 64, 64});
    paging->pageToggleTemplate->pageText = paging->pageToggleTemplate->object().Add<Label>();
    std::vector<int> pages;
    paging->PageChangedEvent.Subscribe([&](int page) { pages.push_back(page); });

    paging->Initialize(5);
    // Setting up again replaces the earlier toggles: 3 remain, not 5 or 8. Neither call reports a
    // page, since pages holds just the two later changes.
    paging->Initialize(3);
    const auto toggles = paging->pageToggleGroup->GetAllInChildren<PageToggle>();
    ASSERT_EQ(toggles.size(), 3u);
    EXPECT_EQ(toggles[2]->pageText->text(), "3");

    // Pages count from 0 while their labels count from 1. Going back from page 0 and on from page
    // 2 are both ignored, so the reports are 2 from the toggle and 1 from the last step back.
    paging->GoToPreviousPage();
    toggles[2]->SetIsOn(true);
    paging->GoToNextPage();
    paging->GoToPreviousPage();
    EXPECT_THAT(pages, ElementsAre(2, 1));
    EXPECT_TRUE(toggles[1]->isOn() && !toggles[2]->isOn());
}

TEST_F(ViewTest, ATabFollowsItsToggleFromTheStart) {
    const auto tab = Place<ViewControllerToggle>();
    tab->toggle = Add<Toggle>({600, 0, 100, 100});
    tab->viewController = PlainView();
    // The view is opened although its toggle has not been switched on; the tab closes it again
    // within the first frame.
    tab->viewController->Show();
    Step();
    EXPECT_EQ(tab->viewController->viewState(), Closed);

    Tap({650, 50});
    EXPECT_EQ(tab->viewController->viewState(), Ready);
}

TEST_F(ViewTest, ARepeatButtonRepeatsAtOnceAndThenInRealTime) {
    const auto button = Add<RepeatButton>({0, 0, 100, 100});
    int repeats = 0;
    button->OnRepeatEvent.Subscribe([&] { ++repeats; });
    Time::SetScale(0);

    Press({50, 50});
    EXPECT_EQ(repeats, 1);
    RunFor(0.5s);
    // One repeat comes with the press itself and two more within half a second, although the time
    // scale is 0.
    EXPECT_EQ(repeats, 3);

    // The button is still held down here, so disabling it has to end the repeats without a
    // release.
    button->SetInteractable(false);
    RunFor(0.5s);
    EXPECT_EQ(repeats, 3);
}

TEST_F(ViewTest, AKeyTapsItsButtonUnlessThatIsCovered) {
    const auto button = Add<Button>({0, 0, 100, 100});
    const auto binding = button->object().Add<ButtonKeyBinding>();
    binding->key = Key::Escape;
    binding->shouldRaycastHitButton = true;
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    // The key is held for two frames before its release, so the binding sees both the press and
    // the release in frames of their own.
    const auto hitKey = [&] {
        Input::PressKey(Key::Escape);
        Step(2);
        Input::ReleaseKey(Key::Escape);
        Step();
    };

    hitKey();
    EXPECT_EQ(UISystem::selected(), &button->object());
    // The image lies over the button and blocks touches, so the raycast no longer finds the button
    // and the second key press adds no click.
    Add<Image>({0, 0, 500, 500})->blocksTouches = true;
    hitKey();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kova
