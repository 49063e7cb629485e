/*
 * Plays story scripts and checks at set moments what the player sees, hears and can do. The first
 * test runs a script of its own, Ambush, whose attacker, gate and cue are set from outside, so the
 * test can hold it between two beats and look around. The others place an existing script or
 * prefab and measure its pauses in game time. Because the checks rest on how long has run since
 * the start, adding or removing a step can move a check into a different beat.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/video/Cinema.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/EnemyWatchers.h"
#include "game/events/framework/GameScript.h"
#include "game/events/framework/LevelEvents.h"
#include "game/level/hazards/FloorHazards.h"
#include "support/game/HudTest.h"

namespace kova {

namespace {

/// A film, and then an enemy who waits in the wings until he is given his cue.
class Ambush : public GameScript {
public:
    // The test fills in both references before PlayEvent, because Play uses them as soon as the
    // film is over.
    Ref<GenericEnemy> attacker;
    Ref<SceneObject> gate;
    // Play polls this flag. Raising it from the test is the only thing that lets the script past
    // its second wait.
    bool isCued = false;

    // The routine stops twice, at the film and at the cue. Everything between the two waits is in
    // force together while the cue is withheld: the attacker staged, the camera locked on the gate
    // and the battle music on. After the cue the lock is dropped before the attacker is released.
    Routine Play() override {
        MusicOff();
        co_await PlayVideoOnMobile("Films/VOREK TAVRO - DARVELOS");
        Stage(attacker);
        LockOn(gate);
        Music(Resources::Load<AudioClip>("Music/Battle"));
        co_await Until([this] { return isCued; });
        DropLockOn(gate);
        Release(attacker);
    }
};

KOVA_PLAIN_TYPE(Ambush, GameEventObject);

class ScriptStepsTest : public HudTest {
public:
    ScriptStepsTest() {
        Place("Managers/AudioManager");
        SpawnHero();
    }

    // Goes by the clip a source is playing, so it does not matter which object in the scene
    // carries the source.
    static bool IsHeard(std::string_view clip) {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->isPlaying() && source->clip == Resources::Load<AudioClip>(clip);
        });
    }

    Ref<GenericEnemy> PlaceDroid() {
        return Place("Enemies/CodeDroid", {0, 1, 4}, Euler(0, 180, 0))->Get<GenericEnemy>();
    }
};

TEST_F(ScriptStepsTest, AStagedEnemyRaisesItsAlertOnlyOnceItIsReleased) {
    const auto ambush = Place<Ambush>();
    const auto droid = ambush->attacker = PlaceDroid();
    // Switched off before the script starts, so finding him active after the film shows that the
    // staging brought him on.
    droid->object().SetActive(false);
    const auto gate = ambush->gate = SceneObject::Create("Gate");
    Place<EnemyAlertEventTrigger>({}, [&](EnemyAlertEventTrigger& trigger) {
        trigger.enemies = {droid};
        trigger.eventName = "TestOnce";
    });

    ambush->PlayEvent();
    Step(5);
    EXPECT_TRUE(Cinema::isPlaying());
    EXPECT_FALSE(droid->object().isActive());
    // The finger stays down for one step, so a frame sees the touch before it lifts. Within the
    // next three seconds the script has to be past the film.
    Input::PressFinger(0, {100, 100});
    Step();
    Input::LiftFinger(0);

    RunFor(3s);
    EXPECT_TRUE(droid->object().isActive());
    EXPECT_THAT(camera().lockedOnTargets(), ::testing::Contains(gate));
    EXPECT_TRUE(IsHeard("Music/Battle"));
    EXPECT_TRUE(Scenes::Find<EnemyAlertEventTrigger>()) << "It has fired already.";

    ambush->isCued = true;
    EXPECT_TRUE(RunUntil([] { return GameEventManager::IsEventPlayedBefore("TestOnce"); }));
    EXPECT_THAT(camera().lockedOnTargets(), ::testing::Not(::testing::Contains(gate)));
}

TEST_F(ScriptStepsTest, SteamComesOnInFrontOfTheCameraWhileTheHeroIsHeld) {
    const auto steam = Place("Kit/Steam", {12, 0, 0})->Get<Steam>();
    // Left off at the start, so the subscription to steamEvent below is what turns the steam on.
    steam->activateOnStart = false;
    const auto closeUp = Place<Steam_On>();
    closeUp->cameraPosition = steam->object();
    closeUp->steamEvent.emplace_back().Subscribe([&] { steam->SetIsOn(true); });

    closeUp->PlayEvent();
    // The steam has to come on between 0.9 and 1.2 seconds after the start. At 0.9 it must still
    // be off and the hero already held, so both halves of the condition have to be false.
    RunFor(0.9s);
    EXPECT_FALSE(steam->isOn() || movement().canControl);
    RunFor(0.3s);
    EXPECT_TRUE(steam->isOn());
    EXPECT_EQ(camera().target, steam->object());

    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(camera().target, hero->object());
    EXPECT_TRUE(WalkTo({0, 0, 3}));
}

TEST_F(ScriptStepsTest, AnEndingHoldsStillForItsDialogAndLeavesTheLastLineUp) {
    Place("Tests/Ending");
    const Ref<DialogPanelController> dialog = hud().dialogPanelController;
    ASSERT_TRUE(Opens(dialog));
    EXPECT_TRUE(IsHeard("Sounds/Explosion"));
    EXPECT_FALSE(IsShown("Skip"));
    // Nobody reads on for five seconds, and the title music must not have begun by then: it waits
    // for the reader, not for a clock.
    RunFor(5s);
    EXPECT_FALSE(IsHeard("Music/Title"));

    // The comma taps on every poll and then lets isFinished alone decide, so it does not matter
    // how many lines the dialog has.
    ASSERT_TRUE(RunUntil([&] { return TapOn("ReadOn"), dialog->isFinished(); }));
    // The finished dialog is still up after 1.5 seconds, with the title music playing, and closes
    // only later.
    RunFor(1.5s);
    EXPECT_EQ(dialog->viewState(), ViewState::Ready);
    EXPECT_TRUE(IsHeard("Music/Title"));
    EXPECT_TRUE(Closes(dialog));
}

}  // namespace

}  // namespace kova
