/*
 * Checks when event sequences, repeating invokers and clocks act, under normal speed, slow motion
 * and a pause. The fixture writes down the moment at which a watched list fires, and the tests
 * compare the whole series, so a missing or extra event shows up as well as a late one. Other
 * tests set the frame length or the time scale and read the clocks directly.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "game/framework/sequencing/EventInvokers.h"
#include "game/framework/sequencing/EventStepSequence.h"
#include "game/framework/time/FrameRateTools.h"
#include "game/framework/time/GameTime.h"
#include "game/framework/time/TimeScaleController.h"
#include "game/framework/time/UnscaledEffects.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using ::testing::ElementsAre;

class SequencingTest : public EngineTest {
protected:
    /// Notes when a list fires, to the nearest half second.
    void Watch(ReactionList<>& list) {
        // Doubling, rounding and halving absorbs the delay of a few frames: 2.52 becomes 5.04,
        // then 5, then 2.5. Events less than a quarter second apart may share a time.
        list.Subscribe([this] { times.push_back(std::round((Time::now() - start) * 2) / 2); });
    }

    double start = Time::now();
    std::vector<double> times;
};

TEST_F(SequencingTest, ASequencerRepeatsItsLastWaitButDoesNotWaitAtTheEnd) {
    const auto sequencer = Place<EventSequencer>();
    sequencer->events.resize(3);
    for (auto& slot : sequencer->events) Watch(slot);
    Watch(sequencer->onCycleFinish);
    sequencer->constantFrequency = false;
    sequencer->timeBetweenEvents = {0.5f, 2};
    sequencer->runCycle = 2;

    sequencer->Run();
    RunFor(10s);
    // Three events have only two waits, so the last one, 2, also separates the cycles: 0, 0.5,
    // 2.5, then 4.5, 5, 7. The final 7 is the finish event, which comes once after both cycles and
    // without another wait.
    EXPECT_THAT(times, ElementsAre(0, 0.5, 2.5, 4.5, 5, 7, 7));
}

TEST_F(SequencingTest, AnInvokerCountsAcrossActivationsButAlwaysFiresOnOne) {
    const auto invoker = Place<DelayedEventInvoker>({}, [&](DelayedEventInvoker& it) {
        it.startInvokeDelay = 1;
        it.intervalRange = {2, 2};
        it.invokeCount = 2;
        Watch(it.targetEvent);
    });
    RunFor(6s);
    invoker->object().SetActive(false);
    invoker->object().SetActive(true);
    RunFor(6s);
    // The count of two is used up at 1 and 3. Activation at 6 still fires once, without the
    // starting delay, and then nothing follows.
    EXPECT_THAT(times, ElementsAre(1, 3, 6));
}

TEST_F(SequencingTest, StepsTakeAFrameEachAndOnlyRealTimeOnesPassInAPause) {
    EventStepSequence sequence;
    // The flag marks an entry that waits in real time. The third entry waits 0.1 seconds of game
    // time, which stands still here, so it never fires.
    sequence.entries = {{0, true}, {0, true}, {0.1f, false}};
    for (auto& entry : sequence.entries) Watch(entry.action);
    Time::SetScale(0);

    // The invoker serves only as an object to run the routine on.
    Place<StartEventInvoker>()->Start(sequence.Routine());
    Step();
    EXPECT_EQ(times.size(), 1u);
    RunFor(1s);
    EXPECT_EQ(times.size(), 2u);
}

TEST_F(SequencingTest, AnUnscaledObjectIgnoresSlowMotionButNotAPause) {
    const auto clock = Place<TimeScaleController>();
    clock->SetUpdateMode(TimeScaleController::UpdateMode::UnscaledTime);
    frameTime = 0.03;
    Time::SetScale(0.5f);
    Step();
    // The clock gets the full 0.03 frame while game time gets half of it, yet at a scale of 0 the
    // clock stops too.
    EXPECT_FLOAT_EQ(clock->deltaTime(), 0.03f);
    EXPECT_FLOAT_EQ(GameTime::deltaTime(), 0.015f);

    Time::SetScale(0);
    Step();
    EXPECT_EQ(clock->deltaTime(), 0);
}

// The gameplay frame is capped at 0.0333333 s, a hair short of a 30th: nine frames at 30 a second fall short of 0.3 s,
// so a timer of that length ends in the tenth, on both clocks and at any slower rate.
TEST_F(SequencingTest, AGameplayFrameIsCappedJustShortOfAThirtieth) {
    for (const double fps : {30, 15}) {
        SCOPED_TRACE(fps);
        frameTime = 1 / fps;
        Step();
        EXPECT_EQ(GameTime::deltaTime(), 0.0333333f);
        EXPECT_EQ(GameTime::unscaledDeltaTime(), 0.0333333f);
        float elapsed = 0;
        for (int frame = 0; frame < 9; ++frame) elapsed += GameTime::deltaTime();
        EXPECT_LT(elapsed, 0.3f);
    }
}

TEST_F(SequencingTest, ALoopingClipAndTheFrameReadOutGoOnInAPause) {
    Time::SetScale(0);
    Step();
    const auto display = Place<FPSDisplay>();
    const auto driver = Place<TimeScaleIgnoreAnimationController>();
    driver->clip = MakeAsset<AnimationClip>();
    driver->clip->loops = true;
    driver->animationTarget = Place<ClipPlayer>();
    driver->animationTarget->PlayClip(driver->clip);

    RunFor(2.5s);
    // After 2.5 seconds the clip's time reads 0.5, so it has wrapped round during the pause.
    EXPECT_NEAR(driver->animationTarget->time(), 0.5f, 0.05f);
    EXPECT_EQ(display->GetInChildren<Label>()->text(), "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace kova
