/*
 * Puts computer-driven squad mates into situations they have to react to, and checks a badge count
 * at the end. TakeOver builds a mind from a squad-mate prefab, swaps its behaviour for the one
 * under test and points it at a spawned mate. The tests then provoke that behaviour by hurting the
 * mate, by naming her as the walker's target or by waiting out a cooldown. What it decides is read
 * from its own fields or from the mate's energy.
 */
#include "engine/ui/Label.h"
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/modes/merdeka/NPCFighters.h"
#include "game/modes/merdeka/SimulationLevel.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

using namespace MissionMerdeka;

class SimulationMissionTest : public StoryTest {
public:
    /// Dunmo is played, out of the way, while the game steers a mate.
    SimulationMissionTest() : StoryTest("TestEnemyRoom") { SpawnHero(CharacterId::Dunmo, {-15, 0, 15}); }

    /// A computer-driven fighter on a mind of its own, taking the mate over at its first frame.
    template <class T>
    Ref<T> TakeOver(const Ref<PlayerEntity>& mate, const std::function<void(T&)>& setUp = {}) {
        const Ref<SceneObject> mind = Place("Kit/SquadMate", {20, 0, 20});
        // The prefab comes with a seeking behaviour of its own. It goes first, with a step for the
        // removal to take effect, so that two minds do not steer at once.
        mind->Get<NPCPlayerBehaviour_Seek>()->DestroyComponent();
        Step();
        return mind->Add<T>([&](T& it) {
            it.agent = mate->playerCharacterController();
            it.activateOnStart = true;
            // Runs after the two defaults, so a test can override them as well as add its own
            // fields.
            if (setUp) setUp(it);
        });
    }
};

TEST_F(SimulationMissionTest, TheTrappedHeroDodgesToTheFirstFreeSideOrTowardTheFarthestWall) {
    struct Case {
        const char* name;
        float right, left, back;  // How far each wall stands; 0 for none.
        Vec3 expected;
    };
    // A free side gives a direction of length one, while the last case expects the distance as
    // well: with walls at 2, 4 and 3 the left is farthest, hence four units to the left. In the
    // third case the sides are blocked but back is 0, so the way behind counts as free.
    const Case cases[] = {
        {"the right is free", 0, 2, 2, kRight},
        {"the right is blocked, the left free", 3, 0, 2, -kRight},
        {"walls at three and four on the sides, nothing behind", 3, 4, 0, -kForward},
        {"walls all round, the farthest on the left", 2, 4, 3, -kRight * 4.0f},
    };
    const Ref<PlayerEntity> mate = SpawnHero(CharacterId::Tavro);
    const auto tavro = TakeOver<NPCPlayerBehaviour_TavroTrapped>(mate);
    Step(2);
    const Vec3 start = mate->position();
    const Ref<Entity> attacker = PlaceDummy(Flat(start) + kForward * 3.0f);
    // One attacker has to last through the four cases, hence the large health.
    attacker->hpMax = 10000;
    attacker->SetHp(10000);
    Step();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 at = Flat(start);
        std::vector<Ref<SceneObject>> walls;
        // The near face stands exactly at the given distance: for right = 3 the block spans x from
        // 3 to 4, and reaches from 1 below the start to 3 above it.
        if (c.right > 0) walls.push_back(PlaceBlock(at + Vec3(c.right, -1, -1), at + Vec3(c.right + 1, 3, 1)));
        if (c.left > 0) walls.push_back(PlaceBlock(at + Vec3(-c.left - 1, -1, -1), at + Vec3(-c.left, 3, 1)));
        if (c.back > 0) walls.push_back(PlaceBlock(at + Vec3(-1, -1, -c.back - 1), at + Vec3(1, 3, -c.back)));
        Step();

        // The decision is made inside Hurt itself: no step passes before the flag and the
        // direction are read.
        mate->Hurt(attacker, attacker->position(), EntityDamageType::Light);
        ASSERT_TRUE(tavro->shouldEvade);
        EXPECT_NEAR(tavro->evadeDirection.x, c.expected.x, 0.1f);
        EXPECT_NEAR(tavro->evadeDirection.y, 0, 1e-4f);
        EXPECT_NEAR(tavro->evadeDirection.z, c.expected.z, 0.1f);

        for (const Ref<SceneObject>& wall : walls) wall->Destroy();
        // Cleared by hand, so that the next case's assertion proves a new decision and not the
        // last one. The walls go and the mate returns to the start for the same reason, as
        // distances are measured from there.
        tavro->shouldEvade = false;
        mate->object().SetPosition(start);
        RunFor(0.6s);
    }
}

TEST_F(SimulationMissionTest, SerrinRunsBetweenSafePointsWhileTheWalkerWantsHerAndFallsBackOnTheFarthest) {
    const Ref<PlayerEntity> mate = SpawnHero(CharacterId::Serrin, {0, 0, 1.5f});
    const auto walker = Place("Enemies/CodeAssaultWalker", {0, 1.6f, -10})->Get<EnemyCodeAssaultWalker>();
    // Switched off, the walker stays where it is and picks no target of its own, so currentTarget
    // is what the test writes.
    walker->object().SetActive(false);
    const Ref<SceneObject> group = SceneObject::Create("EvadePoints");
    const auto point = [&](const char* name, Vec3 place) {
        const Ref<SceneObject> it = Point(place);
        it->SetName(name);
        it->SetParent(group);
        return it;
    };
    // The walker at z = -10 is about 12 from A, 13.4 from B, 17.9 from C and 6.3 from the last
    // point. From A the nearest other point is B, at 6. From B the unsafe point is 7.2 away and C
    // 14.6, so the run to C proves that the unsafe one is passed over.
    point("A", {0, 0, 2});
    point("B", {6, 0, 2});
    const auto c = point("C", {-8, 0, 6});
    point("Near the walker", {2, 0, -4});
    const auto serrin = TakeOver<NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker>(mate, [&](auto& it) {
        it.targetEnemy = walker;
        it.evadePointsGroup = group;
    });
    Step(2);
    walker->currentTarget = mate;

    // Wanted, she never stays where she has just been: the nearest safe point she has not just left, each time.
    std::vector<std::string> visited;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Ref<SceneObject> current = serrin->currentEvadePoint();
            // Noted on a change of point, so a long stay on one point makes a single entry.
            if (current && (visited.empty() || visited.back() != current->name())) visited.push_back(current->name());
            return visited.size() >= 4;
        },
        30s));
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C", "A"}));

    // No point is 100 from the walker, so the search has to fall back, and C at about 17.9 is the
    // farthest. The search is called directly and needs no step.
    serrin->evadeDistance = 100;
    serrin->FindTargetEvadePoint();
    EXPECT_EQ(serrin->currentEvadePoint(), c) << "no point is safe: the one farthest from the walker";
}

TEST_F(SimulationMissionTest, SerrinShootsHerLightningBallFromAPointOnceHerCooldownHasRunOut) {
    const Ref<PlayerEntity> mate = SpawnHero(CharacterId::Serrin, {0, 0, 1.5f});
    const auto walker = Place("Enemies/CodeAssaultWalker", {0, 1.6f, -14})->Get<EnemyCodeAssaultWalker>();
    walker->object().SetActive(false);
    const Ref<SceneObject> group = SceneObject::Create("EvadePoints");
    Point({0, 0, 2})->SetParent(group);
    const auto serrin = TakeOver<NPCPlayerBehaviour_SerrinAgainstCodeAssaultWalker>(mate, [&](auto& it) {
        it.targetEnemy = walker;
        it.evadePointsGroup = group;
    });
    mate->actionController->SetEnabled(true);  // As the final trial hands her over.
    Step(2);

    // The lightning ball shoots at the press, so her charge is the press itself; the cooldown runs from the start.
    const float full = mate->energy();
    ASSERT_TRUE(RunUntil([&] { return mate->energy() < full; }, 20s));
    EXPECT_GE(Time::now(), serrin->cooldownDuration) << "the cooldown counts from the start of the game";
    const float afterShot = mate->energy();
    RunFor(3s);
    // Energy may climb back meanwhile, so the comparison allows a rise; a second shot would show
    // as a drop.
    EXPECT_GE(mate->energy(), afterShot) << "one shot, then the cooldown";
}

TEST_F(SimulationMissionTest, ABadgeTakenTwiceInOneStepCountsOnceOnTheHudAndAllOfThemArePerfect) {
    const auto manager = Place<SimulationLevelManager>();
    const auto panel = Place("HUD/KOVABadgeCounter")->Get<KOVABadgePanelController>();
    const auto first = Place("Merdeka2017/Badge", {3, 1, 0})->Get<KOVABadge>();
    const auto last = Place("Merdeka2017/Badge", {6, 1, 0})->Get<KOVABadge>();
    const auto shown = [&] { return std::string(panel->textKOVABadgeCount->text()); };
    Step(2);
    // The manager finds the total by itself: nothing here hands it the badges.
    EXPECT_EQ(manager->totalKOVABadgeCount, 2);
    TakeTwiceInOneStep(*first, [&] { return manager->collectedKOVABadgeCount(); }, shown);
    EXPECT_FALSE(manager->HasCollectedAllBadges());

    last->Collect();
    // Read without a step in between, so Collect has to bring the text up to date at once.
    EXPECT_EQ(shown(), "2/2");
    EXPECT_TRUE(manager->HasCollectedAllBadges());
}

}  // namespace
}  // namespace kova
