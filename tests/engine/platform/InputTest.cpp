/*
 * Tests how raw finger and key events become the touches and key states that a game reads once per
 * frame. Events are fed to Input directly and take effect at the next Step, with changes to one
 * finger or key spread over frames so that none is lost. Keys can also act as a finger on an
 * on-screen pad control, which has to be offered again before each frame. The last test covers
 * which links are passed on for opening.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Links.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    // Advances one frame and returns the phases in the order of Input::touches(), so a check also
    // fixes which finger comes first.
    std::vector<TouchPhase> NextPhases() {
        Step();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeenAndDelayNoOtherFinger) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::PressFinger(1, {10, 10});
        Input::LiftFinger(1);
    }
    Input::PressFinger(2, {50, 50});

    // Finger 1 has four changes waiting and shows one per frame, while finger 2 begins at once.
    EXPECT_THAT(NextPhases(), ElementsAre(Began, Began));
    EXPECT_THAT(NextPhases(), ElementsAre(Ended, Stationary));
    // The first tap has left the list, so finger 2 now comes first and the second tap is added
    // behind it.
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Began));

    Input::MoveFinger(2, {60, 50});
    Input::MoveFinger(2, {60, 70});
    EXPECT_THAT(NextPhases(), ElementsAre(Moved, Ended));
    // Both moves fall in one frame and add up: (50, 50) to (60, 70) is (10, 20).
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vec2(10, 20));
}

TEST_F(InputTest, TheQuickestKeyPressLastsAFrame) {
    Input::PressKey(Key::Escape);
    Input::ReleaseKey(Key::Escape);
    Step();
    EXPECT_TRUE(Input::WentDown(Key::Escape));
    Step();
    // The release came before the first frame but is held back to the second, so a game polling
    // per frame sees both edges.
    EXPECT_TRUE(Input::WentUp(Key::Escape));
    EXPECT_FALSE(Input::IsHeld(Key::Escape));
}

TEST_F(InputTest, KeysHoldAPadControlOnlyWhileItIsOffered) {
    Input::PressKey(Key::W);
    // With no control offered the key makes no touch, yet it still drives the tilt.
    EXPECT_THAT(NextPhases(), ElementsAre());
    EXPECT_GT(Input::tilt().y, 0);

    Input::OfferPadControl(PadControl::Stick, {100, 100}, 50);
    ASSERT_THAT(NextPhases(), ElementsAre(Began));
    EXPECT_EQ(Input::touches()[0].position, Vec2(100, 100));

    Input::OfferPadControl(PadControl::Stick, {100, 100}, 50);
    ASSERT_THAT(NextPhases(), ElementsAre(Moved));
    // The finger goes down at the centre first, then moves up by the radius: 100 + 50 = 150.
    EXPECT_EQ(Input::touches()[0].position, Vec2(100, 150));

    // The stick was not offered for this frame, so its touch ends although W is still down.
    EXPECT_THAT(NextPhases(), ElementsAre(Ended));
}

// As the pause view closes, the pad is still hidden for a few frames: a key tapped then is kept for its button.
TEST_F(InputTest, AKeyTappedWhileItsButtonIsHiddenWaitsAMomentForIt) {
    // 23 hidden frames are within the waiting time, and 25 are beyond it, when the tap is dropped.
    for (const int framesHidden : {1, 23, 25}) {
        SCOPED_TRACE(framesHidden);
        Input::PressKey(Key::J);
        Input::ReleaseKey(Key::J);
        for (int frame = 0; frame < framesHidden; ++frame) EXPECT_THAT(NextPhases(), ElementsAre());

        Input::OfferPadControl(PadControl::Action, {300, 100});
        if (framesHidden > 24) {
            EXPECT_THAT(NextPhases(), ElementsAre());
            continue;
        }
        ASSERT_THAT(NextPhases(), ElementsAre(Began));
        EXPECT_EQ(Input::touches()[0].position, Vec2(300, 100));
        Input::OfferPadControl(PadControl::Action, {300, 100});
        // The key was let go long ago, so the touch lasts a single frame and the tap is not
        // repeated.
        EXPECT_THAT(NextPhases(), ElementsAre(Ended));
        Input::OfferPadControl(PadControl::Action, {300, 100});
        EXPECT_THAT(NextPhases(), ElementsAre());
    }
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    Input::PressFinger(1, {10, 10});
    Input::PressKey(Key::Space);
    Step();
    Input::CancelAll();
    // The touch ends as Canceled, not Ended, so that a game can tell it from a real lift. The key
    // is let go without a ReleaseKey.
    EXPECT_THAT(NextPhases(), ElementsAre(Canceled));
    EXPECT_FALSE(Input::IsHeld(Key::Space));
}

TEST_F(InputTest, OnlyWebMailAndStoreLinksAreOpened) {
    std::vector<std::string> opened;
    Links::OpenedEvent().Subscribe([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://example.org", "file:///etc/passwd", "/bin/sh", "mailto:a@example.org"})
        Links::Open(url);
    EXPECT_THAT(opened, ElementsAre("https://example.org", "mailto:a@example.org"));
}

}  // namespace
}  // namespace kova
