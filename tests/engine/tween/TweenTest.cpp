/*
 * Plays tweens over simulated frames and checks the values they write, the callbacks they make and
 * how they end. Most tests start a tween on the dial or the box, run for a set time, and compare
 * with the value worked out for that moment. Turn gives linear tweens, so its values follow
 * directly from the elapsed time; tweens left on the default easing are three quarters of the way
 * at half time. Note supplies callbacks that append to a shared list, which shows their order and
 * number.
 */
#include "engine/tween/Tween.h"

#include "engine/render/Material.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using ::testing::ElementsAre;

// A plain object outside the scene, so tweens on it don't depend on a scene object being active or
// alive.
struct Dial : Object {
    float value = 0;
    std::string text;

    void SetText(std::string shown) { text = std::move(shown); }
};

class TweenTest : public EngineTest {
protected:
    // At 25 ms a frame, the times these tests run for are whole numbers of frames, so a tween is
    // read exactly at the moment meant.
    TweenTest() { frameTime = 0.025; }

    Tween Turn(float to, Pace pace) { return Tween::Field(&dial, &Dial::value, to, pace).Eased(Ease::Linear); }
    // The text is copied into the callback, which may be called long after the caller's string is
    // gone.
    auto Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    Dial dial;
    Ref<SceneObject> box = SceneObject::Create("Box");
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int ease = int(Ease::Linear); ease <= int(Ease::Flash); ++ease) {
        const Easing easing{Ease(ease)};
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring samples lie a thousandth apart, so a difference above 0.05 betrays a
            // jump rather than a steep stretch.
            ASSERT_NEAR(easing(float(i) / 1000), easing(float(i + 1) / 1000), 0.05) << "ease " << ease << " at " << i;
        }
    }
    EXPECT_FLOAT_EQ(Easing()(0.5f), 0.75f);
    // The first half of this ease is 4t³, and 4 × 0.25³ = 0.0625.
    EXPECT_FLOAT_EQ(Easing(Ease::InOutCubic)(0.25f), 0.0625f);
    // With an overshoot of 5 the formula 1 + 6(t - 1)³ + 5(t - 1)² gives about 1.51 at 0.45, well
    // past the target.
    EXPECT_GT(Easing(Ease::OutBack, 5)(0.45f), 1.45f);
    // A curve that falls from 1 to 0 is used as it stands, so a quarter of the way along gives
    // 0.75.
    EXPECT_FLOAT_EQ(Easing(Curve::Linear(0, 1, 1, 0))(0.25f), 0.75f);
}

// Values follow from the elapsed time. "coming back" is 0.2 s into its second pass, so 10 - 2 = 8.
// "from" covers 8 units at 4 per second in 2 s and keeps the default easing, so at half time a
// quarter of 8 is left. "chain back" has run its 2 s chain once and 1.5 s of the way back, which
// is the chain's value at 0.5 s, 5.
TEST_F(TweenTest, DelaysLoopsAndSpeedsGiveTheValueOfTheMoment) {
    const struct {
        const char* name;
        std::function<Tween()> make;
        Duration after;
        float value;
        bool isPlaying;
    } cases[] = {
        {"plain", [&] { return Turn(10, 1); }, 300ms, 3, true},
        {"ends on time", [&] { return Turn(10, 1); }, 1s, 10, false},
        {"no length", [&] { return Turn(10, 0); }, 50ms, 10, false},
        {"delayed", [&] { return Turn(10, 1).Delayed(0.5f); }, 700ms, 2, true},
        {"by speed", [&] { return Turn(10, PerSecond(4)); }, 500ms, 2, true},
        {"from", [&] { return Tween::Field(&dial, &Dial::value, 0, PerSecond(4)).From(8); }, 1s, 2, true},
        {"again", [&] { return Turn(10, 1).Looped(Tween::kForever); }, 3200ms, 2, true},
        {"coming back", [&] { return Turn(10, 1).Looped(4, LoopStyle::BackAndForth); }, 1200ms, 8, true},
        {"back home", [&] { return Turn(10, 1).Looped(4, LoopStyle::BackAndForth); }, 4s, 0, false},
        {"chained", [&] { return Tween::Sequence(&dial).Then(Turn(10, 1)).Wait(1).Then(Turn(20, 1)); }, 2500ms, 15,
         true},
        {"chain again", [&] { return Tween::Sequence(&dial).Then(Turn(10, 1)).Then(Turn(20, 1)).Looped(2); }, 2500ms, 5,
         true},
        {"chain back",
         [&] { return Tween::Sequence(&dial).Then(Turn(10, 1)).Then(Turn(30, 1)).Looped(2, LoopStyle::BackAndForth); },
         3500ms, 5, true},
    };
    for (const auto& test : cases) {
        // A tween without From starts at the value it finds, so what the last case left behind
        // would shift the result.
        dial.value = 0;
        const Tween tween = test.make();
        RunFor(test.after);
        EXPECT_NEAR(dial.value, test.value, 0.001) << test.name;
        EXPECT_EQ(tween.isPlaying(), test.isPlaying) << test.name;
        // A tween still playing, such as the endless one, would go on writing to the dial during
        // the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, OnlyRealTimeTweensRunThroughAPause) {
    Time::SetScale(0);
    Turn(10, 1);
    Tween::Move(box, {10, 0, 0}, 1).InRealTime().InPhase(TweenPhase::Late);
    RunFor(1s);
    EXPECT_EQ(dial.value, 0);
    EXPECT_THAT(box->position(), IsNear({10, 0, 0}));
}

TEST_F(TweenTest, PhysicsTweensMoveByStepsAndManualOnesWhenTold) {
    const Tween manual = Tween::Move(box, {10, 0, 0}, 1).InPhase(TweenPhase::Manual);
    Turn(50, 1).InPhase(TweenPhase::Physics);
    Step(2);
    // Two frames make 0.05 s, which would bring a tween run by frames to 2.5; one that moves by
    // physics steps stands at a whole number.
    EXPECT_NEAR(dial.value, std::round(dial.value), 0.001);
    EXPECT_GE(dial.value, 1.9f);
    EXPECT_THAT(box->position(), IsNear(kZero));
    manual.Advance(0.5f);
    // Half of the time with the default easing is 0.75 of the 10 units.
    EXPECT_THAT(box->position(), IsNear({7.5f, 0, 0}));
}

TEST_F(TweenTest, ASequenceCallsEverythingInOrderEvenWhenSkippedToItsEnd) {
    const auto part = [&](std::string name, float seconds) {
        return Turn(1, seconds).OnStart(box, Note(name + " starts")).OnComplete(box, Note(name + " ends"));
    };
    const Tween inner = Tween::Sequence(box).Then(part("b", 1)).Call(Note("call"));
    const Tween whole =
        Tween::Sequence(box).Then(part("a", 1)).Then(inner).At(5, part("c", 1)).OnComplete(box, Note("done"));
    // The last part is placed at 5 s, beyond the 2 s that the parts before it take, and lasts 1 s.
    EXPECT_FLOAT_EQ(whole.duration(), 6);

    RunFor(500ms);
    EXPECT_THAT(notes, ElementsAre("a starts"));
    whole.Complete();
    // Skipping to the end still makes the remaining calls, those of the nested sequence in their
    // place, and doesn't repeat the start already reported.
    EXPECT_THAT(notes, ElementsAre("a starts", "a ends", "b starts", "b ends", "call", "c starts", "c ends", "done"));
    EXPECT_FALSE(whole);
}

TEST_F(TweenTest, TweensAreFoundByTheirTargetInsideSequencesToo) {
    Turn(10, 1).OnComplete(box, Note("done"));
    Tween::Sequence(&dial).Then(Tween::Move(box, {10, 0, 0}, 1).Eased(Ease::Linear));
    RunFor(200ms);
    // Reaches the move inside the dial's sequence, but not the dial's own tween: box is only the
    // owner of that one's callback, not its target.
    Tween::KillAll(box);
    Tween::PauseAll(&dial);
    RunFor(200ms);
    EXPECT_NEAR(dial.value, 2, 0.001);

    Tween::CompleteAll(&dial, Callbacks::Skip);
    EXPECT_EQ(dial.value, 10);
    // The killed move stays at its 0.2 s position even though the sequence that held it is now
    // completed.
    EXPECT_THAT(box->position(), IsNear({2, 0, 0}));
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, AReusableTweenRestartsFromItsFirstStart) {
    const Tween tween = Turn(10, 1).Reusable().OnStart(box, Note("start")).OnComplete(box, Note("end"));
    RunFor(2s);
    tween.Restart();
    RunFor(500ms);
    // The second run goes from 0 again, the value of the first start; had it begun at the 10 it
    // found, the dial would not have moved.
    EXPECT_NEAR(dial.value, 5, 0.001);
    EXPECT_THAT(notes, ElementsAre("start", "end", "start"));
}

TEST_F(TweenTest, OneThatCompletesItselfEarlyReportsItOnce) {
    const Tween tween = Turn(10, 1).Reusable().OnComplete(box, Note("end"));
    // Completes the tween from inside its own update, where reporting the end both in Complete and
    // after the update would note it twice.
    tween.OnUpdate(box, [&] { tween.Complete(); });
    Step(2);
    EXPECT_THAT(notes, ElementsAre("end"));
}

// The tween handle and the callback are held by value, so they outlive the statement that starts
// the routine.
Routine NoteWhenOver(Tween tween, std::function<void()> note) {
    co_await tween;
    note();
}

TEST_F(TweenTest, AWaiterIsReleasedHoweverTheTweenEnds) {
    // The player only serves to run the waiting routines, so its own tween is kept from starting.
    const auto host = Place<TweenPlayer>({}, [](TweenPlayer& player) { player.autoPlay = false; });
    const Tween killed = Turn(1, 9);
    auto material = MakeAsset<Material>();
    host->Start(NoteWhenOver(killed, Note("killed")));
    host->Start(NoteWhenOver(Tween::Move(box, kOne, 9).OnComplete(host, Note("never")), Note("destroyed")));
    host->Start(NoteWhenOver(Tween::MaterialValue(material, "_Blend", 1, 9), Note("dropped")));
    // Its target is the dial, so it plays to its end after box is destroyed; only the callback
    // owned by box is lost. Being reusable, it stays on after that end, and the waiter must be
    // released all the same.
    host->Start(NoteWhenOver(Turn(1, 1).Reusable().OnComplete(box, Note("never")), Note("completed")));

    box->SetActive(false);
    RunFor(200ms);
    // Deactivating the target doesn't hold up its tween.
    EXPECT_GT(box->position().x, 0);
    EXPECT_TRUE(notes.empty());

    killed.Kill();
    box->Destroy();
    // Lets the first two waiters note their release before the material goes, so that the order of
    // the notes is fixed.
    Step(2);
    // Drops the test's own reference; a tween that kept the material alive would hold its waiter
    // for the full 9 s.
    material = nullptr;
    RunFor(1s);
    EXPECT_THAT(notes, ElementsAre("killed", "destroyed", "dropped", "completed"));
}

TEST_F(TweenTest, ACallbackMayKillOrThrowWithoutHarmingOtherTweens) {
    // Kills the tween while it is making this very callback, so the player must cope with its list
    // changing under it.
    Tween::Move(box, kOne, 1).OnUpdate(box, [&] { Tween::KillAll(box); }).OnComplete(box, Note("never"));
    // The exception ends its own sequence, so the second call is not made, while the dial's tween
    // runs on to 10.
    Tween::Sequence(&dial).Call([] { throw std::runtime_error("broken callback"); }).Call(Note("never"));
    Turn(10, 1);
    RunFor(1s);
    ExpectError("broken callback");
    EXPECT_EQ(dial.value, 10);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, GroupsImagesAndMaterialsFadeAndTintAlike) {
    const auto group = box->Add<CanvasGroup>();
    const auto image = box->Add<Image>();
    auto material = MakeAsset<Material>();
    Tween::Fade(group, 0, 1);
    Tween::Sequence(box).Then(Tween::Tint(image, kBlack, 0.2f)).Then(Tween::Fade(image, 0.5f, 0.2f));
    const Tween pulse = Tween::Fade(material, 0, 1).Looped(Tween::kForever);
    // Killed before a frame has passed, so it leaves the material's colour alone.
    Tween::Tint(material, kBlack, 1).Kill();
    RunFor(500ms);
    EXPECT_NEAR(group->alpha(), 0.25, 0.001);
    EXPECT_EQ(image->color(), kBlack.WithAlpha(0.5f));
    EXPECT_NEAR(material->color.a, 0.25, 0.001);

    material = nullptr;
    // Even an endless tween ends once its material is gone.
    EXPECT_FALSE(pulse);
}

TEST_F(TweenTest, RotationTakesTheShortWay) {
    box->SetEulerAngles({0, 350, 0});
    Tween::Rotate(box, Euler(0, 30, 0), 1).Eased(Ease::Linear);
    RunFor(500ms);
    // The short way from 350 to 30 is 40 degrees through 0, with 10 halfway; the long way round
    // would be at 190.
    EXPECT_NEAR(box->eulerAngles().y, 10, 0.01);
}

TEST_F(TweenTest, APathIsWalkedAtOneSpeedFacingAhead) {
    Tween::Follow(box, {kZero, {2, 0, 0}, {2, 0, -6}}, PerSecond(2), 0.1f).Eased(Ease::Linear);
    RunFor(2s);
    // The path is 2 + 6 = 8 long, so 2 s at speed 2 cover 4: the whole first leg and 2 of the
    // second.
    EXPECT_THAT(box->position(), IsNear({2, 0, -2}));
    EXPECT_THAT(box->forward(), IsNear(kBack));
}

TEST_F(TweenTest, AShakeFadesAndEndsWhereItBegan) {
    box->SetPosition(kOne);
    const Tween shake = Tween::Shake(box, 2, 0.5f, 10);
    std::array<float, 2> widest{};
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        // The 80 frames make up the 2 s of the shake; the whole-number division puts frames 0 to
        // 39 in the first half and the rest in the second.
        widest[frame / 40] = std::max(widest[frame / 40], Distance(box->position(), kOne));
    }
    EXPECT_NEAR(widest[0], 0.4, 0.101);
    EXPECT_LT(widest[1], 0.3);
    EXPECT_THAT(box->position(), IsNear(kOne));
}

TEST_F(TweenTest, TextIsRevealedByWholeLettersWithItsTagsClosed) {
    const std::string line = "¡<b>Sí</b> <i>ya</i>";
    const Tween typing = Tween::Type(&dial, line, PerSecond(10)).Eased(Ease::Linear);
    // Six letters count, the space among them but not the tags, at ten a second. Counting bytes
    // would give more, as the accented letters take two each in UTF-8.
    EXPECT_FLOAT_EQ(typing.duration(), 0.6f);
    RunFor(200ms);
    EXPECT_EQ(dial.text, "¡<b>S</b>");
    RunFor(400ms);
    EXPECT_EQ(dial.text, line);

    Tween::Type(&dial, line, 0.6, ScrambleMode::Custom, "#").Eased(Ease::Linear);
    RunFor(200ms);
    // Letters not yet revealed show as the filler, while the space and the tags stay in place.
    EXPECT_EQ(dial.text, "¡<b>S#</b> <i>##</i>");
}

TEST_F(TweenTest, ADesignersTweenStartsOverAtEachActivation) {
    const auto player = Place<TweenPlayer>({1, 0, 0}, [](TweenPlayer& setUp) {
        setUp.endValue = {0, 4, 0};
        setUp.isRelative = true;
    });
    player->onComplete.Subscribe(Note("done"));
    RunFor(1s);
    player->object().SetActive(false);
    player->object().SetActive(true);
    RunFor(500ms);
    // The second run starts from the place before the first, so y is 0.75 × 4 = 3; starting from
    // where the first ended would give 7.
    EXPECT_THAT(player->position(), IsNear({1, 3, 0}));
    EXPECT_THAT(notes, ElementsAre("done"));
}

}  // namespace
}  // namespace kova
