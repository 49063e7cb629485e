/*
 * Plays a race in which the squad scores with papers delivered and the opponent with papers
 * destroyed. A full destination reports to the WinLoseCounter, which settles the race once: won
 * when its listed destinations are full, lost at thirty papers destroyed. The fixture wires score,
 * race and switches together and replaces the two outcomes with events that count their plays.
 * Papers are mostly handed over or killed directly, so a test sets both scores exactly before it
 * lets time run. The later tests cover the switching phases and the panels that show score, waves
 * and belts.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text3D.h"
#include "game/data/run/GameManager.h"
#include "game/enemies/spawning/EnemyWave.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/events/framework/GameEventObject.h"
#include "game/level/movers/ConveyorBelt.h"
#include "game/level/switching/Switchable.h"
#include "game/modes/zelk/ExamPapers.h"
#include "game/modes/zelk/ExamRace.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

using namespace MissionZelk2018;

/// Counts its plays, and ends at once.
class CountedEvent : public GameEventObject {
public:
    static void Describe(TypeBuilder<CountedEvent>&) {}
    int plays = 0;
    // A coroutine without a wait: the play is counted and over as soon as it runs.
    Routine Play() override {
        ++plays;
        co_return;
    }
};
KOVA_PLAIN_TYPE(CountedEvent, GameEventObject);

class ZelkMissionTest : public StoryTest {
public:
    ZelkMissionTest() {
        SpawnHero();
        score = Place<ScoreManager>();
        // Kept after it ends, as the tests read plays afterwards.
        completed = Place<CountedEvent>({}, [](CountedEvent& it) { it.destroyOnEnded = false; });
        failed = Place<CountedEvent>({}, [](CountedEvent& it) { it.destroyOnEnded = false; });
        race = Place<WinLoseCounter>({}, [this](WinLoseCounter& it) {
            it.event_MissionCompleted = completed;
            it.event_MissionFailed = failed;
            // Time between the win and the door event. The tests look before and after it, so a
            // change here has to fit their waits.
            it.delay = 0.5f;
            it.allMaxDoorEvent.Subscribe(score, [this] { ++doorCalls; });
            // Each of the three drops notes its rank, so one list shows both which was chosen and
            // whether more than one was.
            it.highestCronSpawn.Subscribe(score, [this] { cronRanks.push_back(1); });
            it.secondCronSpawn.Subscribe(score, [this] { cronRanks.push_back(2); });
            it.lowestCronSpawn.Subscribe(score, [this] { cronRanks.push_back(3); });
        });
        // A wait of 100 s keeps the switches still in tests about something else. The phase test
        // sets its own.
        switches = Place<SwitchManager>({}, [](SwitchManager& it) { it.timer = {100, 100}; });
        game().StartGame();
    }

    // The counterEvent is the number of papers at which the destination raises the switching
    // phase; it is separate from the 30 that fill it.
    Ref<DestinationCounter> PlaceDestination(Vec3 center, float counterEvent = 10) {
        const auto destination = PlaceZone(center, {2, 2, 2})->Add<DestinationCounter>([&](DestinationCounter& it) {
            it.counterEvent = counterEvent;
            it.victoryCondition = race;
            it.switchManagers = switches;
        });
        // The race decides the win over this list, so a destination left out of it would neither
        // hold the win back nor add to the target.
        race->destinationCounters.push_back(destination);
        return destination;
    }

    /// A paper dropped into a zone, as a belt brings it there.
    Ref<ExamPaperProp> Paper(Vec3 position) {
        const auto paper =
            PlaceZone(position, {0.4f, 0.1f, 0.4f}, ProjectConstants::Layers::PROP)->Add<ExamPaperProp>();
        return paper;
    }

    void Deliver(const Ref<DestinationCounter>& destination, int papers) {
        // The papers are made far from the zones and passed straight to Receive, so each is taken
        // once and no step is needed.
        for (int i = 0; i < papers; ++i) destination->Receive(*Paper({40, 0, 40}));
    }

    void Destroy(int papers) {
        for (int i = 0; i < papers; ++i) Paper({40, 0, 40})->Kill();
    }

    Ref<ScoreManager> score;
    Ref<CountedEvent> completed;
    Ref<CountedEvent> failed;
    Ref<WinLoseCounter> race;
    Ref<SwitchManager> switches;
    int doorCalls = 0;
    std::vector<int> cronRanks;
};

TEST_F(ZelkMissionTest, PapersScoreForTheSquadOnArrivalAndForTheOpponentWhenDestroyed) {
    const auto destination = PlaceDestination({4, 1, 0});
    // This zone takes papers and scores them but has no counter. That is why two papers give a
    // score of 2 while the destination counts 1.
    PlaceZone({-4, 1, 0}, {2, 2, 2})->Add<ExamPaperDestinationTrigger>();
    const auto counted = Paper({4, 1, 0});
    const auto uncounted = Paper({-4, 1, 0});
    Step(3);
    EXPECT_FALSE(counted) << "taken in";
    EXPECT_FALSE(uncounted);
    EXPECT_EQ(destination->counter, 1);
    EXPECT_EQ(score->playerScore(), 2);

    // A hero in the zone is no paper.
    Put(hero, {4, 0, 0});
    EXPECT_EQ(destination->counter, 1);

    Destroy(1);
    EXPECT_EQ(score->opponentScore(), 1);

    game().GameOver();
    Destroy(1);
    Deliver(destination, 1);
    EXPECT_EQ(score->opponentScore(), 1) << "a lost run scores nothing";
    EXPECT_EQ(score->playerScore(), 2);
}

TEST_F(ZelkMissionTest, AFullDestinationReadsFullAndKeepsTakingPapersThatStillScore) {
    const auto destination = PlaceDestination({4, 1, 0});
    const auto label = Place<Text3D>();
    Place<DestinationCounterDisplay>({}, [&](DestinationCounterDisplay& it) {
        it.destinationCounter = destination;
        it.textCounter = label;
    });
    int fullCalls = 0;
    destination->maxCounterReached.Subscribe(score, [&] { ++fullCalls; });

    Deliver(destination, 29);
    // The display follows the counter on the next step, not on delivery.
    Step();
    EXPECT_EQ(label->text(), "29/30");
    Deliver(destination, 1);
    Step();
    EXPECT_EQ(label->text(), "FULL");
    EXPECT_TRUE(destination->maxReached);

    // Papers past the maximum still score, 29 + 1 + 5 = 35, while the counter stays at 30 and the
    // event for a full destination is not raised again.
    Deliver(destination, 5);
    Step();
    EXPECT_EQ(destination->counter, 30);
    EXPECT_EQ(label->text(), "FULL");
    EXPECT_EQ(score->playerScore(), 35);
    EXPECT_EQ(fullCalls, 1);
    EXPECT_EQ(completed->plays, 1) << "the only destination is full: won, once";
}

TEST_F(ZelkMissionTest, TheOpponentsScoreAtTheWinSetsTheRankAndItsCurrencyDrop) {
    struct Case {
        int destroyed;
        int rank;
    };
    // Both sides of each border: up to 10 destroyed gives rank 1, 11 to 20 rank 2, and from 21
    // rank 3.
    for (const Case c : {Case{0, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{21, 3}, Case{29, 3}}) {
        EXPECT_EQ(race->RankFor(c.destroyed), c.rank) << c.destroyed;
    }

    const auto a = PlaceDestination({4, 1, 0});
    const auto b = PlaceDestination({-4, 1, 0});
    // Just past the border of 10, so the win below has to give rank 2 and the second drop.
    Destroy(11);
    Deliver(a, 30);
    EXPECT_EQ(completed->plays, 0) << "one destination still open";
    Deliver(b, 30);
    // Long enough for the win and its drop, but short of the 0.5 s delay, so the doors must still
    // be waiting. The 0.6 s further down carry the time past it.
    RunFor(0.1s);
    EXPECT_EQ(completed->plays, 1);
    EXPECT_EQ(race->rewardRank, 2);
    EXPECT_EQ(cronRanks, std::vector<int>{2});
    EXPECT_EQ(doorCalls, 0);
    RunFor(0.6s);
    EXPECT_EQ(doorCalls, 1);
    // Two destinations of 30 each.
    EXPECT_EQ(race->GetMaxDestinationCounterAmount(), 60);
}

TEST_F(ZelkMissionTest, ThirtyDestroyedLosesAndOnlyTheFirstOutcomeCounts) {
    const auto destination = PlaceDestination({4, 1, 0});
    Deliver(destination, 29);
    Destroy(29);
    // The next test sees a defeat within the same 1.5 s, so the silence here means that 29 does
    // not lose, not that the check is still to come.
    RunFor(1.5s);
    EXPECT_EQ(failed->plays, 0) << "29 is not yet lost";

    // The last paper of the destination and the thirtieth loss in the same step: the check of the losses comes
    // later, and finds the race won.
    Destroy(1);
    Deliver(destination, 1);
    RunFor(0.5s);
    EXPECT_EQ(completed->plays, 1);
    EXPECT_EQ(failed->plays, 0);
    // The thirtieth loss came before the win and counts toward the rank, though it no longer loses
    // the race.
    EXPECT_EQ(race->rewardRank, 3);
}

TEST_F(ZelkMissionTest, ADestinationFilledAfterTheDefeatChangesNothing) {
    const auto destination = PlaceDestination({4, 1, 0});
    Deliver(destination, 29);
    Destroy(30);
    RunFor(1.5s);
    EXPECT_EQ(failed->plays, 1);

    // The stand-in failure leaves the run going, so that the last paper still arrives and scores.
    Deliver(destination, 1);
    EXPECT_TRUE(destination->maxReached);
    // Even a direct call to win is ignored once the race is lost. The rank stays at 0, no currency
    // drops, and the second that follows outlasts the door delay.
    race->FinishGame(true);
    Step(2);
    EXPECT_EQ(completed->plays, 0);
    EXPECT_EQ(race->rewardRank, 0);
    EXPECT_TRUE(cronRanks.empty());
    RunFor(1s);
    EXPECT_EQ(doorCalls, 0);
    EXPECT_EQ(failed->plays, 1);
}

TEST_F(ZelkMissionTest, EachDestinationRaisesThePhaseOnceAndSwitchingStopsPastTheThird) {
    std::vector<Ref<SwitchableObjectGroup>> groups;
    // Seven groups, as many as the third phase brings into play, so the limits of the earlier
    // phases can show.
    for (int i = 0; i < 7; ++i) groups.push_back(Place<SwitchableObjectGroup>());
    switches->switchableObjects = groups;
    int messages = 0;
    switches->displaySwitchMessage.Subscribe(score, [&] { ++messages; });
    switches->timer = {0.2f, 0.2f};

    const auto first = PlaceDestination({4, 1, 0}, 0);
    Deliver(first, 1);
    EXPECT_EQ(switches->switchManagerPhaseCounter, 1) << "a threshold of 0 is met by the first paper";
    // The threshold stays met with each further paper, yet the phase rises once per destination.
    Deliver(first, 5);
    EXPECT_EQ(switches->switchManagerPhaseCounter, 1);

    // In phase 1 only the first two groups are ever chosen.
    RunFor(3s);
    // At one switch every 0.2 s about fifteen fit into 3 s; the bound is loose so that it does not
    // hang on exact timing.
    EXPECT_GT(messages, 5);
    for (int i = 2; i < 7; ++i) EXPECT_FALSE(groups[size_t(i)]->isOn()) << i;

    // Three more destinations meet their threshold of 2 and raise the phase from 1 to 4.
    for (int i = 0; i < 3; ++i) Deliver(PlaceDestination({0, 1, 4.f + 4 * float(i)}, 2), 2);
    EXPECT_EQ(switches->switchManagerPhaseCounter, 4);
    // A wait of 0.2 s may already be under way when the phase rises. It has to run out before the
    // count is taken, or its message would look like switching that never stopped.
    RunFor(0.3s);
    const int stoppedAt = messages;
    RunFor(2s);
    EXPECT_EQ(messages, stoppedAt) << "past the third phase nothing toggles";
    EXPECT_EQ(SwitchManager::GroupsInPlay(2), 5);
    EXPECT_EQ(SwitchManager::GroupsInPlay(3), 7);
}

TEST_F(ZelkMissionTest, TheScorePanelShowsBothSidesAgainstTheirTargets) {
    PlaceDestination({4, 1, 0});
    PlaceDestination({-4, 1, 0});
    PlaceDestination({0, 1, 4});
    const auto playerText = Place<Label>();
    const auto opponentText = Place<Label>();
    const auto playerMeter = Place<Image>();
    const auto opponentMeter = Place<Image>();
    Place<ScorePanelController>({}, [&](ScorePanelController& it) {
        it.winLoseCounter = race;
        it.textPlayerScore = playerText;
        it.meterPlayerScore = playerMeter;
        it.textOpponentScore = opponentText;
        it.meterOpponentScore = opponentMeter;
    });
    Step();
    Deliver(race->destinationCounters[0], 9);
    Destroy(6);
    // Read with no step after the deliveries, so the panel has to follow the scores at once. The
    // squad is measured against the destinations together, 9 / 90 = 0.1, and the opponent against
    // the thirty that win it the race, 6 / 30 = 0.2.
    EXPECT_EQ(playerText->text(), "9");
    EXPECT_FLOAT_EQ(playerMeter->fillAmount(), 0.1f) << "of 3 x 30";
    EXPECT_EQ(opponentText->text(), "6");
    EXPECT_FLOAT_EQ(opponentMeter->fillAmount(), 0.2f);
}

TEST_F(ZelkMissionTest, TheWavePanelReadsNoWaveUntilTheSpawnerIsTriggeredThenTheOneUnderWay) {
    std::vector<Ref<EnemyWave>> waves;
    for (int i = 0; i < 5; ++i) waves.push_back(Place<EnemyActivationWave>());
    const auto spawner = Place<EnemyWavesSpawner>({}, [&](EnemyWavesSpawner& it) { it.waves = waves; });
    const auto text = Place<Label>();
    int started = 0;
    Place<EnemyWaveInfoPanelController>({}, [&](EnemyWaveInfoPanelController& it) {
        it.enemyWavesSpawner = spawner;
        it.textEnemyWaveInfo = text;
        it.onNewWaveStarted.Subscribe(score, [&] { ++started; });
    });
    Step();
    // The number of waves is known before any has begun.
    EXPECT_EQ(text->text(), "0/5");

    spawner->Trigger();
    RunFor(1s);
    EXPECT_EQ(text->text(), "1/5");
    spawner->ActivateNextWave();
    RunFor(1s);
    EXPECT_EQ(text->text(), "2/5");
    // One call for each wave begun, and none for the panel's first reading.
    EXPECT_EQ(started, 2);
}

TEST_F(ZelkMissionTest, TheBeltArrowShowsWhileItsBeltRunsAndIsMirroredWhileItRunsBackward) {
    const auto belt = Place("Kit/Belt", {20, 0, 20})->Get<ConveyorBelt>();
    belt->object().Add<MinimapObject_ConveyorBeltDirection>([&](MinimapObject_ConveyorBeltDirection& it) {
        it.conveyorBelt = belt;
        it.iconTemplate = LoadTemplate<MinimapIcon>("Minimap/BeltArrow");
    });
    // The icon is made by the minimap and not here, so it is there to find after a step.
    Step();
    const auto icons = Scenes::FindAll<MinimapIcon_ConveyorBeltDirection>();
    ASSERT_EQ(icons.size(), 1u) << "the minimap made the belt's icon";
    EXPECT_EQ(icons[0]->conveyorBelt, belt);
    const Ref<SceneObject> arrow = icons[0]->iconDirection;

    struct Case {
        bool isOn;
        float speed;
        BeltDirection direction;
        float arrowX;
    };
    // A negative speed and a backward direction each turn the arrow, and together they cancel out.
    // A speed of 0 leaves it unmirrored even when set backward. A belt switched off hides the
    // arrow but still sets its side.
    for (const Case c : {Case{true, 2, BeltDirection::Forward, 1}, Case{true, -2, BeltDirection::Forward, -1},
                         Case{true, 2, BeltDirection::Backward, -1}, Case{true, -2, BeltDirection::Backward, 1},
                         Case{true, 0, BeltDirection::Backward, 1}, Case{false, -2, BeltDirection::Forward, -1}}) {
        belt->SetIsOn(c.isOn);
        belt->speed = c.speed;
        belt->direction = c.direction;
        Step();
        EXPECT_EQ(arrow->isActive(), c.isOn) << c.speed;
        EXPECT_EQ(arrow->localScale().x, c.arrowX) << c.speed << " " << int(c.direction);
    }
}

}  // namespace
}  // namespace kova
