/*
 * Checks the behaviours that take over a playable character or a spawned companion and steer it
 * without the player. A squad mate is made by a spawner and handed to a behaviour, which takes it
 * out of the squad while it leads it and gives it back when deactivated. Scenes are laid out so
 * that a wrong choice of path, errand or safe point ends in a different place. Tests set a
 * behaviour's fields before it has run a frame, then wait for a result or a fixed time.
 */
#include "engine/render/Camera.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/npc/NPCCompanionBehaviour.h"
#include "game/enemies/npc/NPCDivingBehaviour.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/events/framework/GameEventUtil.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Switch.h"

namespace kova {
namespace {

class CompanionTest : public EnemyTest {
public:
    Ref<PlayerSpawner> SpawnMate(CharacterId character, Vec3 place) {
        return Place<PlayerSpawner>(place, [&](PlayerSpawner& spawner) {
            spawner.characterId = character;
            spawner.order = 1;
            spawner.applySpawnPositionOffset = true;
        });
    }

    /// A behaviour with a path mover beside it, far from any agent.
    template <class T>
    Ref<T> PlaceMind(const std::function<void(T&)>& setUp) {
        const Ref<SceneObject> mind = Place("Kit/SquadMate", {20, 0, 20});
        // The kit comes with a seeking behaviour of its own. It is removed, and a frame passes,
        // before T is added, so that the two don't both steer.
        mind->Get<NPCPlayerBehaviour_Seek>()->DestroyComponent();
        Step();
        return mind->Add<T>(setUp);
    }

    static Ref<SceneObject> Mark(Vec3 place, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> mark = SceneObject::Create("Mark", parent);
        mark->SetPosition(place);
        return mark;
    }

    // Compares on the plane, so a difference in height doesn't matter; a distance equal to the
    // limit counts as outside.
    static bool IsAt(const Component& agent, Vec3 place, float within = 2) {
        return Length(Flat(agent.position() - place)) < within;
    }
};

TEST_F(CompanionTest, AMateLeavesTheSquadWalksRoundAWallAndIsGivenBack) {
    // Stands across the straight line from the mate at z 7 to the hero at the origin, so arriving
    // takes a path round one end.
    BuildWall({-3, 0, 3}, {3, 0, 4});
    const auto spawner = SpawnMate(CharacterId::Dunmo, {0, 0, 7});
    const auto seek = Place("Kit/SquadMate", {20, 0, 20})->Get<NPCPlayerBehaviour_Seek>();
    seek->agentPlayerSpawner = spawner;
    seek->target = hero->object();

    ASSERT_TRUE(RunUntil([&] { return seek->reachedTarget; }));
    EXPECT_TRUE(IsAt(*spawner->playerEntity(), kZero));
    EXPECT_EQ(seek->object().parent(), spawner->playerEntity()->object());
    // While the behaviour leads the mate, the squad holds the hero alone and the mate can't lose
    // health.
    EXPECT_EQ(squad().players().size(), 1);
    EXPECT_TRUE(spawner->playerEntity()->infiniteHp);

    // Takes effect without a frame: the mate rejoins at the back of the squad and can be hurt
    // again.
    seek->Deactivate();
    EXPECT_EQ(squad().players().back(), spawner->playerEntity());
    EXPECT_FALSE(spawner->playerEntity()->infiniteHp);
}

TEST_F(CompanionTest, AScriptSendsAWaitingMateToAMark) {
    const auto spawner = SpawnMate(CharacterId::Dunmo, {0, 0, 7});
    const auto seek = Place("Kit/SquadMate")->Get<NPCPlayerBehaviour_Seek>();
    seek->agentPlayerSpawner = spawner;
    seek->activateOnStart = false;
    RunFor(1s);
    // Still two in the squad after a second, so a behaviour that doesn't activate on start leaves
    // its mate alone until the script calls.
    EXPECT_EQ(squad().players().size(), 2);

    const Ref<SceneObject> mark = Mark({6, 0, 2});
    GameEventUtil::Walk(seek, mark);
    EXPECT_TRUE(RunUntil([&] { return GameEventUtil::Near(spawner->playerEntity(), mark, 2); }));
}

TEST_F(CompanionTest, AMateStepsOnAFloorSwitchAndIsThenLeftAlone) {
    const auto plate = Place<Switch>({6, 0, 3});
    const auto door = Place<Door>({}, [&](Door& door) { door.switches = {plate}; });
    // The zone lies on the way from the mate at x 12 to the hero at the origin, so the mate enters
    // it in passing and is sent to the plate.
    PlaceZone({6, 1, 0}, {6, 2, 10})->Add<NPCPlayerDoorFloorSwitchTrigger>([&](auto& trigger) { trigger.door = door; });
    const auto seek = Place("Kit/SquadMate")->Get<NPCPlayerBehaviour_Seek>();
    seek->agentPlayerSpawner = SpawnMate(CharacterId::Dunmo, {12, 0, 0});
    seek->target = hero->object();
    Step();

    ASSERT_TRUE(RunUntil([&] { return IsAt(*seek->agent, plate->position(), 0.5f); }));
    door->SetIsOpened(true);
    // Opening the door ends the errand and hands the former target back at once.
    EXPECT_EQ(seek->target, hero->object());

    // The mate is still by the plate when it gets this new target; the trigger must not replace it
    // during the next 3 s.
    const Ref<SceneObject> newErrand = seek->target = Mark({14, 0, 3});
    RunFor(3s);
    EXPECT_EQ(seek->target, newErrand);
}

TEST_F(CompanionTest, ARangedMateBacksOffToTheNearestSafePointAndShoots) {
    const auto dummy = PlaceDummy({0, 0, 8});
    const Ref<SceneObject> points = Mark(kZero);
    // The dummy is at z 8, and a safe point must be at least 4 away. The first point is nearest to
    // the mate but about 2.2 from the dummy. The others are safe, at about 7.3 and 6.4, and the
    // last is the closer to the mate: 3.2 units against 9.1.
    for (const Vec3& place : {Vec3(1, 0, 6), Vec3(-7, 0, 6), Vec3(5, 0, 4)}) Mark(place, points);
    const auto attacker = PlaceMind<NPCPlayerBehaviour_RangedAttacker>([&](auto& mind) {
        mind.agentPlayerSpawner = SpawnMate(CharacterId::Serrin, {2, 0, 5});
        mind.activateOnStart = mind.overrideTargetRangeAngle = true;
        mind.evadePointsGroup = points;
        mind.evadeDistance = 4;
    });

    ASSERT_TRUE(RunUntil([&] { return dummy->hp() < dummy->hpMax; }));
    EXPECT_TRUE(IsAt(*attacker->agent, {5, 0, 4}, 1.2f));
}

TEST_F(CompanionTest, ACompanionFollowsAndIsReplacedWhenLeftBehind) {
    const auto keeper = PlaceMind<NPCCompanionBehaviour_Seek>([&](auto& mind) {
        mind.companionTemplate = LoadTemplate("Players/Prefabs/PlayerSulo");
        // A child of the hero, so the place where a companion appears moves along with them.
        mind.spawnPoint = Mark({0, 0.8f, -4}, hero->object());
        mind.target = hero->object();
        mind.activateOnStart = true;
    });
    // Two in the pool let the replacement be a different object from the first, which the test
    // relies on to tell them apart.
    Pool::Create(keeper->companionTemplate, 2);
    keeper->CompanionDeathEvent.Subscribe([&] { keeper->companion->SetActive(false); });
    ASSERT_TRUE(RunUntil([&] { return keeper->reachedTarget; }));
    const Ref<SceneObject> first = keeper->companion;

    MoveHero({15, 0, 0});
    Step(2);
    EXPECT_NE(keeper->companion, first);
    // The replacement appears at the spawn point, 4 units behind the hero and so outside the
    // default 2, and then has to walk up.
    EXPECT_FALSE(IsAt(*keeper->agent, hero->position()));
    EXPECT_TRUE(RunUntil([&] { return IsAt(*keeper->agent, hero->position(), 1.1f); }));
}

TEST_F(CompanionTest, ADivingMateFallsAtItsPaceAndStaysInItsWindow) {
    RemoveFloor();
    // Without floor or gravity the hero hangs in place, so the mate's fall isn't mixed up with the
    // hero's.
    movement().applyGravity = false;
    const auto diver = Place<NPCDivingBehaviour>({}, [&](NPCDivingBehaviour& mind) {
        mind.targetPlayerSpawner = SpawnMate(CharacterId::Dunmo, {12, 0, 0});
        mind.activateOnStart = true;
        mind.downwardForce = {0, -1, 0};
        mind.horizontalClampPosition = mind.verticalClampPosition = {0.3f, 0.7f};
    });
    RunFor(2s);

    EXPECT_EQ(squad().players().size(), 1);
    // Falling 1 unit a second for 2 s puts the mate 2 below its starting height.
    EXPECT_NEAR(diver->targetPlayer->position().y, kCenterHeight - 2, 0.5f);
    // The mate starts far to the side, at x 12, and has to be held at the window's edge of 0.7;
    // the rest is tolerance.
    EXPECT_LT(Camera::main()->WorldToViewport(diver->targetPlayer->position()).x, 0.71f);
}

}  // namespace
}  // namespace kova
