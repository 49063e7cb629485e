/*
 * Checks how clips, state graphs and timelines move a small puppet of scene objects. The fixture
 * builds the puppet with a Diary on it, and its helpers add a ClipPlayer or an Animator and let
 * time pass in tenths of a second. Clip events call the Diary's methods by name, and NoteState
 * writes each state's entry and exit into the same Diary. The tests then compare poses, state
 * times and the order of the notes with what the clips and graphs should give.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the calls of clips and state behaviours.
class Diary : public Component {
public:
    static void Describe(TypeBuilder<Diary>& type);

    void Note(const std::string& line) { lines.push_back(line); }
    // Adds one to show that the argument arrived as a number: the event's text "41" is noted as
    // "42".
    void Count(int number) { Note(std::to_string(number + 1)); }
    void Show(const Asset<AnimationClip>& clip) { Note(clip->name()); }
    // Switches the puppet off from inside an event, while its animator is still at work.
    void Vanish() { object().SetActive(false); }

    std::vector<std::string> lines;
};

// Writes "+Idle" when the state Idle is entered and "-Idle" when it is left. It looks for the
// Diary on the animator's own object, so it suits animators on the puppet and not on its body.
struct NoteState : StateBehaviour {
    static void Describe(TypeBuilder<NoteState>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        animator.Get<Diary>()->Note("+" + name);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { animator.Get<Diary>()->Note("-" + name); }

    std::string name;
};

KOVA_TYPE(Diary, Component) { KOVA_METHODS(Note, Count, Show, Vanish); }
KOVA_TYPE(NoteState, StateBehaviour) { KOVA_FIELDS(name); }

/// A puppet whose body rests at (0, 0, 1) and has two arms, played a tenth of a second at a time.
class AnimationTest : public EngineTest {
public:
    AnimationTest() {
        frameTime = 1.0 / 30;
        body->SetLocalPosition(kForward);
        sparks->SetActive(false);
    }

    /// Plays on for that many tenths of a second, in the longest frames that the game's clocks count wholly.
    void Tenths(int tenths = 1) { Step(3 * tenths); }

    // Works on a copy of the graph, because loading a path again gives the same shared asset and
    // the added behaviours would pile up in it. Just the first layer's states get a NoteState, so
    // states of other layers leave no notes.
    Ref<Animator> Animate(std::string_view path = "Tests/PuppetGraph") {
        const auto graph = MakeAsset<AnimatorGraph>(*Resources::Load<AnimatorGraph>(path));
        for (AnimatorGraph::State& state : graph->layers[0].states) {
            const auto note = std::make_shared<NoteState>();
            note->name = state.name;
            state.behaviours.push_back(note);
        }
        return puppet->Add<Animator>([&](Animator& animator) { animator.SetGraph(graph); });
    }

    Ref<ClipPlayer> Play(const Asset<AnimationClip>& clip) {
        return puppet->Add<ClipPlayer>([&](ClipPlayer& player) { player.clip = clip; });
    }

    static Asset<AnimationClip> Clip(const std::string& name) {
        return Resources::Load<AnimationClip>("Tests/Puppet/" + name);
    }
    // Hands over the notes and empties the diary, so each check sees what was written since the
    // one before.
    std::vector<std::string> Heard() { return std::exchange(diary->lines, {}); }
    float height() const { return body->localPosition().y; }

    // The order of these members matters: each object is created under, or on, one declared above
    // it.
    Ref<SceneObject> puppet = SceneObject::Create("Puppet");
    Ref<SceneObject> body = SceneObject::Create("Body", puppet);
    Ref<SceneObject> armL = SceneObject::Create("ArmL", body);
    Ref<SceneObject> armR = SceneObject::Create("ArmR", body);
    Ref<SceneObject> sparks = SceneObject::Create("Sparks", armR);
    Ref<Diary> diary = puppet->Add<Diary>();
};

TEST_F(AnimationTest, AClipKeysPosesSwitchesAndFieldsFromTheRestPoseAndLeavesItsLastPose) {
    const auto box = puppet->Add<BoxCollider>();
    body->SetLocalPose(kForward, Euler(0, 10, 0), Vec3(2));
    const auto player = Play(Clip("Swing"));
    int stops = 0;
    player->StoppedEvent.Subscribe([&] { ++stops; });

    Tenths(4);
    // The clip adds to the rest pose. After 0.4 s the body has gone from z 1 to 1.8, turned from
    // 10 to 46 degrees and grown from 2 to 2.8.
    EXPECT_THAT(body->localPosition(), IsNear({0, 0, 1.8f}));
    EXPECT_THAT(body->localEulerAngles(), IsNear({0, 46, 0}, 0.01f));
    EXPECT_THAT(body->localScale(), IsNear(Vec3(2.8f)));
    EXPECT_THAT(box->bounds().size, IsNear({1, 3, 1}));
    EXPECT_FALSE(sparks->isActive());

    Tenths(10);
    EXPECT_TRUE(sparks->isActive());
    EXPECT_THAT(body->localPosition(), IsNear({0, 0, 3}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(stops, 1);

    // Playing again starts from the rest pose and not from where the clip left the body: a tenth
    // of a second in, z is 1.2 and not 3.2.
    player->Play("Swing");
    Tenths();
    EXPECT_THAT(body->localPosition(), IsNear({0, 0, 1.2f}));
}

TEST_F(AnimationTest, PosesCanBeNamedMirroredAndStretched) {
    const auto player = Play(Clip("Stride"));
    player->SetTime(0.5f);
    // Angles are read back from 0 to 360, so 350 is a turn of -10 degrees.
    EXPECT_THAT(armR->localEulerAngles(), IsNear({30, 350, 0}, 0.01f));
    EXPECT_THAT(armL->localEulerAngles(), IsNear(kZero, 0.01f));
    EXPECT_NEAR(body->localPosition().x, -1, 1e-4);
    player->SetTime(1.75f);
    EXPECT_NEAR(body->localPosition().x, 0, 1e-4);

    // Each case gives the clip, the time and the x of the left and right arm. A pose holds without
    // blending until the next key: 0.39 s still shows (-2, 1), and 0.4 s shows its mirror image,
    // where the sides swap and change sign, (-1, 2).
    const std::tuple<const char*, float, float, float> cases[] = {
        {"Jab", 0.2f, -2, 1}, {"Jab", 0.39f, -2, 1}, {"Jab", 0.4f, -1, 2}, {"Jab", 1, 0, 0}, {"OtherJab", 0.4f, -1, 2}};
    for (const auto& [clip, time, left, right] : cases) {
        player->PlayClip(Clip(clip));
        player->SetTime(time);
        EXPECT_THAT(Vec3(armL->localPosition().x, armR->localPosition().x, 0), IsNear({left, right, 0}))
            << clip << time;
    }
    EXPECT_FLOAT_EQ(Clip("OtherJab")->events.at(0).time, 0.4f);
}

TEST_F(AnimationTest, EventsComeOnceInEveryRoundWithTheirArguments) {
    const auto clip = MakeAsset<AnimationClip>();
    clip->loops = true;
    clip->events = {
        {0, "Note", "start"}, {0.25f, "Count", "41"}, {0.5f, "Show", "Tests/Puppet/Run"}, {1, "Note", "end"}};
    const auto player = Play(clip);
    Tenths(9);
    EXPECT_THAT(Heard(), ElementsAre("start", "42", "Run"));
    // Goes from 0.9 s to 2.3 s in one call. That passes the ends of two rounds, at 1 s and 2 s,
    // and each must give "end" before the next round's "start". The last event reached is Count at
    // 2.25 s.
    player->Advance(1.4f);
    EXPECT_THAT(Heard(), ElementsAre("end", "start", "42", "Run", "end", "start", "42"));
}

TEST_F(AnimationTest, ATransitionBlendsAndItsSourceStaysCurrentUntilItEnds) {
    const auto animator = Animate();
    Tenths();
    EXPECT_THAT(body->localPosition(), IsNear({0, 1, 1}));
    animator->SetBool("running", true);
    Tenths();
    EXPECT_NEAR(height(), 2, 1e-3);
    // During the blend the source is still the current state and the target is the next one. The
    // target's entry is noted when the blend starts, the source's exit when it ends.
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_EQ(animator->NextState().name, "Run");
    EXPECT_THAT(Heard(), ElementsAre("+Idle", "+Run"));

    Tenths(6);
    EXPECT_EQ(animator->CurrentState().name, "Run");
    // The time of a looping state goes on past 1: 1.4 means 40% into the second round.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.4f, 1e-3);
    EXPECT_THAT(Heard(), ElementsAre("-Idle"));
}

TEST_F(AnimationTest, ATriggerWaitsUntilItIsUsedAndAFinishedStateGivesItsPartsBack) {
    const auto animator = Animate();
    animator->SetFloat("pace", 6);
    // While the pace is 6, no transition takes the trigger, so it is still set half a second
    // later. Once the pace is 0 it is used up by the transition to the attack.
    Tenths(5);
    animator->SetTrigger("swing");
    Tenths(5);
    EXPECT_TRUE(animator->GetBool("swing"));

    animator->SetFloat("pace", 0);
    ASSERT_TRUE(RunUntil([&] { return sparks->isActive(); }));
    EXPECT_EQ(animator->CurrentState().tag, "Attack");
    EXPECT_FALSE(animator->GetBool("swing"));

    Tenths(10);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    // Unlike a ClipPlayer, which leaves its last pose, the animator returns what the finished
    // state had changed: the scale is 1 and the sparks are off again.
    EXPECT_THAT(body->localScale(), IsNear(kOne));
    EXPECT_FALSE(sparks->isActive());
}

TEST_F(AnimationTest, AnInterruptedTransitionEndsItsTargetAndDoesNotJump) {
    const auto animator = Animate();
    animator->CrossFade("Run", 2);
    Tenths(5);
    EXPECT_NEAR(height(), 2, 1e-3);

    animator->SetTrigger("hurt");
    // Advancing by nothing starts the new transition without letting time pass. The height must
    // stay at 2, so the blend has to begin from the mixed pose on show and not from the pose of a
    // single state.
    animator->Advance(0);
    EXPECT_NEAR(height(), 2, 1e-3);
    Tenths(3);
    EXPECT_NEAR(height(), 9, 1e-3);
    // Run, the target that was cut off, is left before Hurt is entered. Idle stays the source and
    // is left when the new blend is over.
    EXPECT_THAT(Heard(), ElementsAre("+Idle", "+Run", "-Run", "+Hurt", "-Idle"));
}

TEST_F(AnimationTest, PlayWaitsForTheAnimatorPhaseAndRestartsOnlyWithAStartTime) {
    const auto animator = Animate();
    animator->Play("Swing");
    // Play takes effect at the next step, so the state is still Idle here.
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    Tenths(2);
    // Asking for the state that already plays, without a start time, lets it run on: 0.2 and
    // another 0.1 make 0.3. With the start time 0 it begins anew, and at double speed a tenth of a
    // second brings it to 0.2.
    animator->Play("Swing");
    Tenths();
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.3f, 1e-3);
    animator->Play("Swing", 0, 0);
    animator->speed = 2;
    Tenths();
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.2f, 1e-3);

    // The first tenth adds nothing, as game time stands still. The second counts real time at
    // double speed, which takes 0.2 to 0.4.
    Time::SetScale(0);
    Tenths();
    animator->usesRealTime = true;
    Tenths();
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.4f, 1e-3);
}

TEST_F(AnimationTest, BlendsFollowTheirParameterAndLayersKeepToTheirMask) {
    const auto animator = Animate();
    animator->Play("Walk");
    animator->SetLayerWeight(1, 0.5f);
    // Paces beyond either end of the blend, -1 and 9, are held at the outermost clips. The arm's
    // height stays 2 throughout, whatever the pace does to the body.
    for (const auto [pace, expected] : {std::pair(-1.f, 1.f), {1.f, 1.5f}, {9.f, 3.f}}) {
        animator->SetFloat("pace", pace);
        Tenths();
        EXPECT_NEAR(height(), expected, 1e-3);
        EXPECT_NEAR(armL->localPosition().y, 2, 1e-3);
    }
}

TEST_F(AnimationTest, DisablingFreezesItAndDeactivationResetsIt) {
    const auto animator = Animate();
    animator->Play("Swing");
    Tenths(2);
    animator->SetEnabled(false);
    Tenths(5);
    animator->SetEnabled(true);
    Tenths();
    // Two tenths before and one after make 0.3; the five tenths while disabled do not count.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.3f, 1e-3);

    // What was set before or during the deactivation is forgotten: the bool, the requested state
    // and the trigger. Otherwise the animator would not be back in Idle.
    animator->SetBool("running", true);
    puppet->SetActive(false);
    animator->Play("Run");
    animator->SetTrigger("hurt");
    puppet->SetActive(true);
    Tenths(5);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_THAT(body->localPosition(), IsNear({0, 1, 1}));
}

TEST_F(AnimationTest, AnEventThatDeactivatesTheObjectIsTheLastOne) {
    const auto animator = Animate();
    const auto clip = MakeAsset<AnimationClip>();
    // Both events are due at the same moment, so the second must be dropped because of what the
    // first did. The deactivation does not note an exit from Idle either.
    clip->events = {{0, "Vanish"}, {0, "Note", "too late"}};
    animator->graph()->clips[0] = clip;
    Tenths();
    EXPECT_THAT(Heard(), ElementsAre("+Idle"));
}

TEST_F(AnimationTest, RebindsToASwappedModelAndAnExtendedGraphSwapsClips) {
    const auto animator = Animate("Tests/TallPuppetGraph");
    animator->SetBool("running", true);
    Tenths(5);
    EXPECT_NEAR(height(), 7, 1e-3);

    body->Destroy();
    body = SceneObject::Create("Body", puppet);
    body->SetLocalPosition(kUp);
    animator->Rebind();
    Tenths();
    // Rebind takes the new body's rest pose, which is 1 higher than the old one's, so the same
    // clip now reaches 8 instead of 7.
    EXPECT_NEAR(height(), 8, 1e-3);
}

TEST_F(AnimationTest, ATimelineWaitsToBePlayedMovesItsActorsAndReportsItsEnd) {
    // Uses the loaded graph without NoteStates, since the Diary is on the puppet and not on this
    // object.
    const auto actor = body->Add<Animator>(
        [](Animator& animator) { animator.SetGraph(Resources::Load<AnimatorGraph>("Tests/PuppetGraph")); });
    const auto timeline = puppet->Add<Timeline>();
    timeline->clip = Resources::Load<AnimationClip>("Tests/PuppetScene");
    timeline->StoppedEvent.Subscribe([&] { diary->Note("stopped"); });
    // Time passes before Play to show that the timeline does not start by itself; the position
    // checked below is the one half a second after Play.
    Tenths(3);
    timeline->Play();
    Tenths(5);
    EXPECT_THAT(body->position(), IsNear({2, 0, 0}));
    EXPECT_THAT(body->forward(), IsNear(kForward));
    EXPECT_THAT(Heard(), IsEmpty());
    Tenths(7);
    EXPECT_EQ(actor->CurrentState().name, "Swing");
    EXPECT_THAT(Heard(), ElementsAre("stopped"));
}

}  // namespace
}  // namespace kova
