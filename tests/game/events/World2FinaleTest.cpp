#include "engine/navigation/Navigation.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/enemies/core/Waypoints.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/entities/bodies/PlayerRunnerController.h"
#include "game/entities/camera/CameraModes.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/events/story/world2/Finale.h"
#include "game/events/story/world2/LevelIntros.h"
#include "game/events/story/world2/Prison.h"
#include "game/events/story/world2/Reactors.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/level/interaction/Terminals.h"
#include "game/level/movers/MovingPlatform.h"
#include "game/level/switching/Switch.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/menus/RewardPanelController.h"
#include "game/ui/pad/VirtualPadController.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

class World2FinaleTest : public StoryTest {
public:
    explicit World2FinaleTest(std::string_view scene = "TestRoom") : StoryTest(scene) {
        SpawnHero();
        hud().gameWinView = Place<UIViewController>();
    }

    /// A platform that stands still at its first stop until it is told to go, and then calls at each of the others.
    Ref<MovingPlatform> Platform(std::initializer_list<Vec3> stops, float speed) {
        const Ref<SceneObject> route = SceneObject::Create("Route");
        for (const Vec3& stop : stops) SceneObject::Create("Stop", route)->SetPosition(stop);
        const auto mover = Place<WaypointMover>(*stops.begin(), [&](WaypointMover& it) {
            it.path = route->Add<WaypointPath>();
            it.loop = false;
        });
        return mover->object().Add<MovingPlatform>([&](MovingPlatform& it) {
            it.waypointMover = mover;
            it.speed = speed;
            it.canMove = false;
        });
    }
};

// Stops 1, 2 and 3 between the bottom and the top halt the lift, each until its floor's waves are beaten; the top is
// the arrival, and the bottom's spawner is never called.
TEST_F(World2FinaleTest, TheLiftHaltsAtEachFloorBetweenUntilItsWavesAreBeaten) {
    const auto lift = Platform({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}, {0, 8, 0}}, 4);
    std::vector<Ref<EnemyWavesSpawner>> floors;
    for (int floor = 0; floor < 4; ++floor) floors.push_back(Place<EnemyWavesSpawner>({6, 0, float(floor)}));
    floors[2] = nullptr;  // a floor without waves halts only for the pauses
    const Ref<SceneObject> walls = SceneObject::Create("Walls");
    const Ref<Door> door = PlaceDoor({0, 0, 4});
    const auto ride = Place<Event_World_2_Level_22_ElevatorArena>({}, [&](Event_World_2_Level_22_ElevatorArena& it) {
        it.elevator = lift;
        it.elevatorWalls = walls;
        it.elevatorEntrance = door;
        it.enemyWavesSpawners = floors;
        it.cameraShaker = Place<CameraShakeBehaviour>();
        it.backgroundMusicController = Place<BackgroundMusicController>();
    });
    walls->SetActive(false);
    ride->PlayEvent();
    ASSERT_TRUE(ReadThrough()) << "the squad is told to stay aboard";
    ASSERT_TRUE(RunUntil([&] { return floors[1]->isTriggered(); }, 20s));
    EXPECT_FALSE(lift->canMove);
    EXPECT_FALSE(floors[0]->isTriggered());
    EXPECT_NEAR(floors[1]->position().y, lift->position().y, 0.01f) << "the waves come aboard at the lift's height";
    EXPECT_TRUE(walls->isActive());
    EXPECT_FALSE(door->isOpened());

    ASSERT_TRUE(RunUntil([&] { return floors[3]->isTriggered(); }, 30s));
    ASSERT_TRUE(ReadThrough()) << "the top is announced";
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_NEAR(lift->position().y, 8, 0.05f);
    EXPECT_FALSE(walls->isActive());
    EXPECT_TRUE(door->isOpened());
}

TEST_F(World2FinaleTest, TheWorksPayTheirRewardOncePerSave) {
    const auto ending = Place<Event_World_2_Level_25_Ending>(
        {}, [&](Event_World_2_Level_25_Ending& it) { it.completionReward = {RewardType::Equipment, "Tavro_Alt", 1}; });
    ending->Start(ending->ProvideReward());
    const Ref<RewardPanelController> panel = RewardPanelController::instance();
    ASSERT_TRUE(Opens(panel));
    EXPECT_TRUE(save().playerInventory().ContainsItem("Tavro_Alt"));
    panel->Close();
    ASSERT_TRUE(Closes(panel));

    ending->Start(ending->ProvideReward());
    Step(3);
    EXPECT_NE(panel->viewState(), ViewState::Ready);
}

/// The waste yard: the three at their posts to the south, Tavro's walker far north.
class AllFourTest : public World2FinaleTest {
public:
    AllFourTest() : World2FinaleTest("TestEnemyRoom") {
        for (const CharacterId agent : {CharacterId::Serrin, CharacterId::Dunmo, CharacterId::Pirel})
            others.push_back(SpawnHero(agent, {float(others.size()) * 2 + 2, 0, 0}));
        const auto spawner = Place<PlayerSpawner>({0, 0, 16}, [](PlayerSpawner& it) {
            it.characterId = CharacterId::Tavro;
            it.order = 5;
        });
        walker = Place("Kit/SquadMate", {0, 0, 16})->Get<NPCPlayerBehaviour_Seek>();
        walker->agentPlayerSpawner = spawner;
        walker->activateOnStart = true;
        Step(4);
        tavro = spawner->playerEntity();
    }

    Ref<Event_World_2_Level_19_AgentsReunion> Reunion(Vec3 mark) {
        return Place<Event_World_2_Level_19_AgentsReunion>({}, [&](Event_World_2_Level_19_AgentsReunion& it) {
            it.standbyPoint_Serrin = Point({-2, 0, 0});
            it.standbyPoint_Dunmo = Point({0, 0, 0});
            it.standbyPoint_Pirel = Point({2, 0, 0});
            it.playerTavro = tavro;
            it.tavroNPC = walker;
            it.tavroDestination = Point(mark);
        });
    }

    /// Runs the meeting, reading each dialog through, and says whether the level was won in time.
    [[nodiscard]] bool Won(std::chrono::seconds limit) {
        return RunUntil(
            [&] {
                if (IsShown("ReadOn")) TapOn("ReadOn");
                return game().gameState() == GameState::Completed;
            },
            limit);
    }

    std::vector<Ref<PlayerEntity>> others;
    Ref<NPCPlayerBehaviour_Seek> walker;
    Ref<PlayerEntity> tavro;
};

TEST_F(AllFourTest, TavroWalksOverAndTheFourTogetherWinTheLevel) {
    Reunion({0, 0, 3})->PlayEvent();
    ASSERT_TRUE(Won(40s));
    EXPECT_LT(Length(Flat(tavro->position() - Vec3(0, 0, 3))), 3.5f);
    for (const Ref<PlayerEntity>& agent : others) EXPECT_TRUE(agent->infiniteHp);
}

// A level names only his walker: the character is the one it drives, and he still walks over.
TEST_F(AllFourTest, ATavroKnownOnlyByHisWalkerStillWalksOver) {
    const auto reunion = Reunion({0, 0, 3});
    reunion->playerTavro = {};
    reunion->PlayEvent();
    ASSERT_TRUE(Won(40s));
    EXPECT_LT(Length(Flat(tavro->position() - Vec3(0, 0, 3))), 3.5f);
}

// His mark walled off: he is brought there once he has got nowhere for a while, and the meeting still comes.
TEST_F(AllFourTest, ATavroWhoCannotGetThroughIsBroughtToHisMark) {
    PlaceBlock({-4, 0, 6}, {4, 3, 7}, ProjectConstants::Layers::WALL);
    PlaceBlock({-4, 0, -1}, {4, 3, 0}, ProjectConstants::Layers::WALL);
    PlaceBlock({-5, 0, -1}, {-4, 3, 7}, ProjectConstants::Layers::WALL);
    PlaceBlock({4, 0, -1}, {5, 3, 7}, ProjectConstants::Layers::WALL);
    Navigation::current()->Rebuild();
    Reunion({0, 0, 3})->PlayEvent();
    ASSERT_TRUE(Won(60s));
}

TEST_F(World2FinaleTest, PirelStartsThePrisonUnarmedAndTheAlarmOpensEveryCell) {
    actions().EquipGadget(GadgetId::SCANRA, 0);
    ASSERT_TRUE(actions().HasEquippedWeapon());
    ASSERT_TRUE(actions().IsEquipped(GadgetId::SCANRA));
    const auto intro = Place<LevelIntro_World_2_Level_17>();
    intro->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_FALSE(actions().HasEquippedWeapon());
    EXPECT_TRUE(
        std::ranges::none_of(actions().equippedGadgets, [](const Ref<Gadget>& gadget) { return bool(gadget); }));
    EXPECT_FALSE(hero->playerActionController()->shouldApplySavedStats);
    const auto saved = save().GetPlayerStatsData(hero->characterId);
    ASSERT_TRUE(saved && !saved->equippedGadgets.empty());
    EXPECT_EQ(saved->equippedGadgets[0], GadgetId::SCANRA) << "the save keeps what the cell took, for the next level";

    const std::vector<Ref<Door>> cells = {PlaceDoor({4, 0, 0}), PlaceDoor({8, 0, 0})};
    const auto alarm = Place<Event_World_2_Level_17_PrisonBreak>({}, [&](Event_World_2_Level_17_PrisonBreak& it) {
        it.doors = cells;
        it.screenShaker = Place<CameraShakeBehaviour>();
    });
    alarm->PlayEvent();
    RunFor(4s);
    EXPECT_FALSE(cells[0]->isOpened()) << "the alarm waits a moment first";
    ASSERT_TRUE(RunReading([] { return !events().isProcessingEvent(); }));
    for (const Ref<Door>& cell : cells) EXPECT_TRUE(cell->isOpened());
    EXPECT_TRUE(hero->characterController->canControl);
    EXPECT_FLOAT_EQ(MainCameraController::instance()->distance, -25);
    EXPECT_FLOAT_EQ(MainCameraController::instance()->defaultDistance, -25);
}

/// The shuttle bay: the four in a row to the south, each shuttle waiting at its berth, the far side to the north.
class ShuttlesTest : public World2FinaleTest {
public:
    ShuttlesTest() : World2FinaleTest("TestEnemyRoom") {
        agents = {hero, SpawnHero(CharacterId::Serrin, {2, 0, 0}), SpawnHero(CharacterId::Dunmo, {-4, 0, 0}),
                  SpawnHero(CharacterId::Pirel, {4, 0, 0})};
        for (const Ref<PlayerEntity>& agent : agents) {
            const auto walker = Place("Kit/SquadMate", agent->position())->Get<NPCPlayerBehaviour_Seek>();
            walker->agent = agent->characterController.As<PlayerCharacterController>();
            walker->activateOnStart = false;
            walkers.push_back(walker);
        }
        Step(2);
    }

    std::vector<Ref<PlayerEntity>> agents;  ///< Tavro, Serrin, Dunmo, Pirel.
    std::vector<Ref<NPCPlayerBehaviour_Seek>> walkers;
};

// Each shuttle leaves once its riders are at their berth; Tavro and Serrin step off at the far side and the player goes
// on as Serrin, with Tavro back in the squad, while Dunmo and Pirel are set down at their own far points.
TEST_F(ShuttlesTest, TheFourBoardTheirShuttlesAndThePlayerGoesOnAsSerrin) {
    const std::array farPoints = {Point({0, 0, 12}), Point({2, 0, 12}), Point({-6, 0, 12}), Point({6, 0, 12})};
    // Shuttles that carry nobody from their berths to the far side.
    const std::array shuttles = {Platform({{1, 0, 4}, {1, 0, 10}}, 6), Platform({{-4, 0, 4}, {-4, 0, 10}}, 6),
                                 Platform({{4, 0, 4}, {4, 0, 10}}, 6)};
    const auto departure =
        Place<Event_World_2_Level_20_AgentsDepature>({}, [&](Event_World_2_Level_20_AgentsDepature& it) {
            std::tie(it.npc_Tavro, it.npc_Serrin, it.npc_Dunmo, it.npc_Pirel) =
                std::tuple(walkers[0], walkers[1], walkers[2], walkers[3]);
            it.destination_Tavro = Point({0, 0, 4});
            it.destination_Serrin = Point({2, 0, 4});
            it.destination_Dunmo = Point({-4, 0, 4});
            it.destination_Pirel = Point({4, 0, 4});
            std::tie(it.nextDestination_Tavro, it.nextDestination_Serrin, it.nextDestination_Dunmo,
                     it.nextDestination_Pirel) = std::tuple(farPoints[0], farPoints[1], farPoints[2], farPoints[3]);
            std::tie(it.platform_TavroAndSerrin, it.platform_Dunmo, it.platform_Pirel) =
                std::tuple(shuttles[0], shuttles[1], shuttles[2]);
        });
    departure->PlayEvent();
    ASSERT_TRUE(RunUntil([] { return squad().players().empty(); })) << "all four walk out of the squad";
    ASSERT_TRUE(RunUntil([&] { return shuttles[0]->canMove; }, 20s));
    ASSERT_TRUE(QueueRunsDry());

    EXPECT_EQ(squad().selectedPlayer(), agents[1]);
    EXPECT_NE(squad().GetSelectablePlayer(CharacterId::Tavro), nullptr);
    EXPECT_EQ(squad().players().size(), 2);
    // Tavro and Serrin walked there; the other two were put on the spot.
    for (int agent = 0; agent < 4; ++agent)
        EXPECT_LT(Length(Flat(agents[agent]->position() - farPoints[agent]->position())), agent < 2 ? 2.5f : 0.3f)
            << agent;
    EXPECT_TRUE(shuttles[1]->canMove);
    EXPECT_TRUE(shuttles[2]->canMove);
    EXPECT_FALSE(agents[1]->infiniteHp) << "Serrin is playable again";
    EXPECT_TRUE(agents[2]->infiniteHp) << "Dunmo is still led by his walker";
}

// The run out of the forge: two looks ahead, the hero set at the start of the course and handed to the runner, the
// runner camera set up and following him, and the dialog's pace given back afterwards but for its running on.
TEST_F(World2FinaleTest, TheLastEscapeHandsTheHeroToTheRunnerAndGivesTheDialogItsPaceBack) {
    const auto camera = UseCamera("Rigs/RunnerCamera").As<MainCameraController_RunnerMode>();
    ASSERT_TRUE(camera);
    camera->enableRunnerMode = false;
    const Ref<SceneObject> runnerObject = Place("Rigs/Runner");
    runnerObject->SetActive(false);
    const Ref<SceneObject> walls = SceneObject::Create("Walls");
    const auto escape = Place<Event_World_2_Level_25_LastEscape>({}, [&](Event_World_2_Level_25_LastEscape& it) {
        it.playerRunnerController = runnerObject->Get<PlayerRunnerController>();
        it.playerEscapeStartPoint = Point({0, 0, 10});
        it.cameraFocusPoint1 = Point({0, 6, 20});
        it.cameraFocusPoint2 = Point({0, 6, 4});
        it.runnerCameraDistance = -9;
        it.runnerCameraOffset = {0, 4, 0};
        it.runnerCameraRotateSpeed = 3;
        it.roomEntrance = PlaceDoor({0, 0, 6});
        it.invisbleWalls = walls;
        it.destroyOnEnded = false;
    });
    dialog->timeToProceedToNextSpeech = 5;
    dialog->typewritingSpeed = 40;
    escape->PlayEvent();
    Step(2);
    EXPECT_FLOAT_EQ(dialog->timeToProceedToNextSpeech, 2);
    EXPECT_FLOAT_EQ(dialog->typewritingSpeed, 100);
    EXPECT_TRUE(dialog->autoProceed);

    RunFor(2500ms);  // the first look, and the wait before the start
    EXPECT_TRUE(escape->roomEntrance->isOpened());
    EXPECT_FALSE(walls->isActive());
    ASSERT_TRUE(RunUntil([&] { return escape->playerRunnerController->targetPlayer == hero; }));
    EXPECT_LT(Length(Flat(hero->position() - Vec3(0, 0, 10))), 0.5f);
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_GT(hero->position().z, 11) << "and off he runs";
    EXPECT_FLOAT_EQ(camera->distance, -9);
    EXPECT_FLOAT_EQ(camera->rotateSpeed, 3);
    EXPECT_TRUE(camera->enableRunnerMode);
    EXPECT_EQ(camera->target, hero->object());
    EXPECT_FLOAT_EQ(dialog->timeToProceedToNextSpeech, 5);
    EXPECT_FLOAT_EQ(dialog->typewritingSpeed, 40);
    EXPECT_FALSE(dialog->autoProceed);
}

// The alarm run: its intro hands over to the alarm, which darkens the reactor's terminal and so shuts the way back,
// puts the warning up, gives the controls back and opens the service door; at the entrance the level is won and the
// warning goes.
TEST_F(World2FinaleTest, TheAlarmShutsTheWayBackOpensTheServiceDoorAndEndsAtTheEntrance) {
    const Ref<Door> wayBack = PlaceDoor({0, 0, -4});
    const auto terminal = Place("Kit/ReactorTerminal", {4, 0, 0})->Get<ReactorPowerTerminal>();
    wayBack->AddSwitch(terminal->doorSwitch);
    const Ref<Door> serviceDoor = PlaceDoor({0, 0, 6});
    Place<Event_World_2_Level_23_Escape>({}, [&](Event_World_2_Level_23_Escape& it) {
        it.powerTerminal = terminal;
        it.entranceDoor = serviceDoor;
    });
    Step(2);
    ASSERT_TRUE(wayBack->isOpened());

    events().PlayEvent("LevelIntro_World_2_Level_23");
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_FALSE(terminal->doorSwitch->isOn());
    EXPECT_FALSE(wayBack->isOpened());
    EXPECT_TRUE(serviceDoor->isOpened());
    EXPECT_TRUE(Opens(hud().warningViewController));
    EXPECT_TRUE(VirtualPadController::instance()->content->isActive());
    EXPECT_TRUE(hero->characterController->canControl);

    Place<Event_World_2_Level_23_ReachedEntrance>()->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(game().gameState(), GameState::Completed);
    EXPECT_TRUE(hero->infiniteHp);
    EXPECT_NE(hud().warningViewController->viewState(), ViewState::Ready);
}

/// The last lift of the deep shafts, on its own shaft up from the floor, with no trigger of its own.
class FinalLiftTest : public World2FinaleTest {
public:
    FinalLiftTest() {
        const Ref<SceneObject> route = SceneObject::Create("Route");
        for (const Vec3& stop : {Vec3(0, 0, 4), Vec3(0, 9, 4)}) SceneObject::Create("Stop", route)->SetPosition(stop);
        lift = Place("Kit/PoweredFerry", {0, 0, 4})->Get<EnergyMovingElevator>();
        lift->Get<WaypointMover>()->path = route->Add<WaypointPath>();
        lift->elevatorTrigger = nullptr;
        ride = Place<Event_World_2_Level_24_ReachedFinalElevator>(
            {}, [&](Event_World_2_Level_24_ReachedFinalElevator& it) { it.elevator = lift; });
        Step(2);
    }

    Ref<EnergyMovingElevator> lift;
    Ref<Event_World_2_Level_24_ReachedFinalElevator> ride;
};

// Powered, the lift shuts its gate and goes up with its effect running on, and the level is won on the way.
TEST_F(FinalLiftTest, APoweredLiftGoesUpAndTheLevelIsWonOnTheWay) {
    lift->Get<ISwitchable>()->SetIsOn(true);
    ride->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(game().gameState(), GameState::Completed);
    EXPECT_TRUE(hero->infiniteHp);
    EXPECT_FALSE(lift->door->isOpened());
    EXPECT_GT(lift->movingPlatform->position().y, 0.5f);
    EXPECT_TRUE(lift->effectForward->isPlaying());
}

// Its generator run down before the hero got there: the lift stays where it is, and the script does not wait on it.
TEST_F(FinalLiftTest, AnUnpoweredLiftStaysAndTheLevelIsWonAllTheSame) {
    ride->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(game().gameState(), GameState::Completed);
    EXPECT_NEAR(lift->movingPlatform->position().y, 0, 0.01f);
}

// Out of the works: the level and the hero are put away behind the fader at normal speed, and the ending waits for the
// closing film to be watched to its end.
TEST_F(World2FinaleTest, TheWayOutPutsTheLevelAwayAndTheEndingWaitsForTheFilm) {
    const Ref<SceneObject> level = SceneObject::Create("Works");
    const auto film = Place<UIViewController>();
    const auto exit = Place<Event_World_2_Level_25_Exit>({}, [&](Event_World_2_Level_25_Exit& it) {
        it.endingFader = Place<UIViewController>();
        it.endingCutscene = film;
        it.endingEventObject = Place<Event_World_2_Level_23_ReachedEntrance>();
        it.levelObject = level;
    });
    GameEventUtil::ToggleWarningOverlay(true);
    exit->PlayEvent();
    ASSERT_TRUE(Opens(film));
    EXPECT_FALSE(level->isActive());
    EXPECT_FALSE(hero->object().isActive());
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_EQ(hud().warningViewController->viewState(), ViewState::Closed);

    RunFor(3s);
    EXPECT_EQ(game().gameState(), GameState::Started) << "the film is still on";
    film->Close();
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Completed; }));
}

}  // namespace
}  // namespace kova
