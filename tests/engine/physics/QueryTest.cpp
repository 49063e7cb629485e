#include "PhysicsTest.h"
#include "engine/render/Mesh.h"

#include <set>

namespace kova {

KOVA_PLAIN_TYPE(Witness, Component);

using testing::ElementsAre;

TEST_F(PhysicsTest, CastsFindEveryShapeAndMissWhatTheyStartInside) {
    const auto capsule = Solid<CapsuleCollider>("Capsule", {10, 0, 5});
    capsule->axis = CapsuleAxis::Z;
    capsule->SetHeight(3);
    const auto turned = Solid("Turned", {15, 0, 5});
    turned->object().SetEulerAngles({90, 90, 0});
    const std::pair<Ref<Collider>, float> cases[] = {{Solid("Box", {0, 0, 5}, {1, 1, -2}), 4},
                                                     {Solid<SphereCollider>("Sphere", {5, 0, 5}), 4.5f},
                                                     {capsule, 3.5f},
                                                     {turned, 4.5f}};

    for (const auto& [collider, distance] : cases) {
        for (const float radius : {0.f, 0.25f}) {
            SCOPED_TRACE(fmt::format("{}, radius {}", collider->object().name(), radius));
            const Vec3 origin(collider->position().x, 0, 0);
            const auto hit = Physics::CastSphere(origin, radius, kForward * 3.f);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, collider);
            EXPECT_NEAR(hit->distance, distance - radius, 1e-3);
            EXPECT_THAT(hit->point, IsNear(origin + kForward * distance));
            EXPECT_THAT(hit->normal, IsNear(kBack));
            EXPECT_FALSE(Physics::CastSphere(origin, radius, kForward, distance - radius - 0.01f));
            EXPECT_FALSE(Physics::CastSphere(collider->position() + kBack * 0.3f, radius, kForward));
        }
    }
    EXPECT_FALSE(Physics::CastRay(kZero, kZero));
}

TEST_F(PhysicsTest, AGreatDealOfSceneryIsFoundThroughMovesSwitchesAndLateComers) {
    // Enough at once to be packed together, then changed every way a level changes them.
    std::vector<Ref<BoxCollider>> boxes;
    for (int i = 0; i < 100; ++i)
        boxes.push_back(Solid(fmt::format("Box{}", i), {float(i % 10) * 3, 0, float(i / 10) * 3}));
    const auto found = [](Vec3 where) {
        std::vector<std::string> names;
        for (const Ref<Collider>& each : Physics::FindInSphere(where, 0.6f)) names.push_back(each->object().name());
        return names;
    };
    for (int i = 0; i < 100; i += 7)
        EXPECT_THAT(found(boxes[std::size_t(i)]->position()), ElementsAre(fmt::format("Box{}", i)));

    boxes[12]->object().SetPosition({100, 0, 0});
    boxes[34]->object().SetActive(false);
    Solid("Late", {1.5f, 0, 1.5f});
    EXPECT_THAT(found({6, 0, 3}), ElementsAre());
    EXPECT_THAT(found({100, 0, 0}), ElementsAre("Box12"));
    EXPECT_THAT(found({12, 0, 9}), ElementsAre());
    EXPECT_THAT(found({1.5f, 0, 1.5f}), ElementsAre("Late"));

    boxes[34]->object().SetActive(true);
    EXPECT_THAT(found({12, 0, 9}), ElementsAre("Box34"));
    // A second crowd joins the first where it stands.
    for (int i = 0; i < 40; ++i) Solid(fmt::format("More{}", i), {float(i) * 3, 0, 50});
    EXPECT_THAT(found({9, 0, 50}), ElementsAre("More3"));
    EXPECT_THAT(found({12, 0, 9}), ElementsAre("Box34"));
    EXPECT_THAT(found({100, 0, 0}), ElementsAre("Box12"));
    const auto down = Physics::CastRay({27, 5, 27}, kDown);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider, boxes[99]);
}

TEST_F(PhysicsTest, SceneryOfEverySizeIsFoundWhereAnExhaustiveCheckFindsIt) {
    // Enough to be packed together: small boxes, boxes that reach over several of the index's cells, long walls and a
    // floor under it all. Some are then switched off, which leaves holes where they were.
    const auto uniform = [](float low, float high) { return Random::Range(low, high); };
    std::vector<Ref<BoxCollider>> scenery;
    for (int i = 0; i < 300; ++i) {
        const Vec3 size = i % 20 == 0 ? Vec3(30, 3, 0.5f) : i % 5 == 0 ? Vec3(6, 2, 3) : Vec3(0.5f, 1, 0.7f);
        scenery.push_back(Solid(fmt::format("Box{}", i), {uniform(0, 60), uniform(0, 3), uniform(0, 60)}, size));
    }
    scenery.push_back(Solid("Floor", {30, -1, 30}, {70, 1, 70}));
    const auto expectFound = [&](const std::string& when) {
        for (int query = 0; query < 200; ++query) {
            const Vec3 where(uniform(-5, 65), uniform(-1, 4), uniform(-5, 65));
            const float radius = std::array{0.3f, 2.f, 12.f}[std::size_t(query % 3)];
            std::set<Collider*> expected;
            bool isBorderline = false;
            for (const Ref<BoxCollider>& box : scenery) {
                if (!box->object().isActiveInScene()) continue;
                const Vec3 outside =
                    glm::max(glm::abs(where - box->position()) - box->object().localScale() / 2.f, kZero);
                const float gap = glm::length(outside) - radius;
                isBorderline |= std::abs(gap) < 1e-3f;
                if (gap < 0) expected.insert(box.get());
            }
            if (isBorderline) continue;
            std::set<Collider*> found;
            for (const Ref<Collider>& each : Physics::FindInSphere(where, radius)) found.insert(each.get());
            EXPECT_EQ(found, expected) << when << ", query " << query;
        }
    };

    expectFound("packed");
    for (std::size_t i = 0; i < scenery.size(); i += 9) scenery[i]->object().SetActive(false);
    expectFound("with holes");
}

TEST_F(PhysicsTest, ACrowdThatWandersIsFoundWhereverItGoes) {
    // Small steps stay within what the index allows for; large ones move a collider elsewhere in it. Crowds that come
    // and go at once have it laid out anew. One in ten is larger than a few movers side by side, and one search in
    // eight reaches over the whole crowd. Rays across it are checked as well.
    const auto uniform = [](float low, float high) { return Random::Range(low, high); };
    std::vector<Ref<SphereCollider>> crowd;
    const auto join = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const auto sphere = Place<SphereCollider>({uniform(0, 30), uniform(0, 3), uniform(0, 30)});
            sphere->SetRadius(i % 10 == 0 ? 2.5f : 0.4f);
            crowd.push_back(sphere);
        }
    };
    const auto expectFound = [&](int round) {
        for (int query = 0; query < 40; ++query) {
            const Vec3 where(uniform(0, 30), uniform(0, 3), uniform(0, 30));
            const float radius = query % 8 == 0 ? 40.f : 1.f;
            std::set<Collider*> expected;
            bool isBorderline = false;
            for (const Ref<SphereCollider>& sphere : crowd) {
                if (!sphere || !sphere->object().isActiveInScene()) continue;
                const float gap = Distance(sphere->position(), where) - sphere->radius() - radius;
                isBorderline |= std::abs(gap) < 1e-3f;
                if (gap < 0) expected.insert(sphere.get());
            }
            if (isBorderline) continue;
            std::set<Collider*> found;
            for (const Ref<Collider>& each : Physics::FindInSphere(where, radius)) found.insert(each.get());
            EXPECT_EQ(found, expected) << "round " << round << ", query " << query;
        }
        // Rays go down the tree of what moves, which hears of a move only once it leaves its slack.
        for (int ray = 0; ray < 10; ++ray) {
            const Vec3 from(uniform(0, 30), uniform(0, 3), -60);
            const Vec3 direction = Normalized({uniform(-0.4f, 0.4f), 0, 1});
            std::set<Collider*> expected;
            for (const Ref<SphereCollider>& sphere : crowd) {
                if (sphere && sphere->object().isActiveInScene() && sphere->CastRay(from, direction, 150))
                    expected.insert(sphere.get());
            }
            std::set<Collider*> found;
            for (const RayHit& hit : Physics::CastRayThrough(from, direction, 150)) found.insert(hit.collider.get());
            EXPECT_EQ(found, expected) << "round " << round << ", ray " << ray;
        }
    };

    join(300);
    for (int round = 0; round < 12; ++round) {
        for (const Ref<SphereCollider>& sphere : crowd) {
            if (!sphere) continue;
            const float reach = round % 3 == 0 ? 3.f : 0.1f;
            sphere->object().Move({uniform(-reach, reach), 0, uniform(-reach, reach)});
        }
        for (std::size_t i = std::size_t(round); i < crowd.size(); i += 17) {
            if (crowd[i]) crowd[i]->object().SetActive(round % 2 == 1);
        }
        if (round == 4) {
            for (std::size_t i = 0; i < crowd.size(); i += 5) crowd[i]->object().Destroy();
            Step();
        }
        if (round == 6) join(80);
        expectFound(round);
    }
}

TEST_F(PhysicsTest, ACrowdThatScattersFarAndWideIsFoundWhereverItWent) {
    // The grid of what moves lays its cells out anew as the crowd spreads, and what lies beyond the most cells it
    // lays out is looked at by every search. Each search around a sphere is checked against an exhaustive one.
    std::vector<Ref<SphereCollider>> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(Place<SphereCollider>({float(i % 8), 0, float(i / 8)}));
    for (const float spread : {3.f, 10.f, 300.f, 1500.f, 20000.f, 3.f}) {
        for (const Ref<SphereCollider>& sphere : crowd) {
            sphere->object().SetPosition(
                {Random::Range(-spread, spread), Random::Range(0.f, 2.f), Random::Range(-spread, spread)});
        }
        for (const Ref<SphereCollider>& sphere : crowd) {
            const Vec3 where = sphere->position() + Vec3(0.7f, 0, 0);
            std::set<Collider*> expected;
            bool isBorderline = false;
            for (const Ref<SphereCollider>& other : crowd) {
                const float gap = Distance(other->position(), where) - other->radius() - 1;
                isBorderline |= std::abs(gap) < 1e-3f;
                if (gap < 0) expected.insert(other.get());
            }
            if (isBorderline) continue;
            std::set<Collider*> found;
            for (const Ref<Collider>& each : Physics::FindInSphere(where, 1)) found.insert(each.get());
            EXPECT_EQ(found, expected) << "spread " << spread;
        }
    }
}

TEST_F(PhysicsTest, RaysAreExactAtTheRimOfALedge) {
    Solid("Ledge", {0, 0.25f, 21}, {30, 0.5f, 40})->object().SetEulerAngles({0, 20, 0});
    const auto side = Physics::CastRay({-6, 0.01f, -5}, kForward);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->normal.y, 0, 1e-6);
    const auto top = Physics::CastRay(side->point - side->normal * 0.001f + kUp, kDown, 1);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->point.y, 0.5f, 1e-5);
    EXPECT_THAT(top->normal, IsNear(kUp, 1e-5f));
}

TEST_F(PhysicsTest, QueriesFilterAndFollowTheSceneAtOnce) {
    const auto far = Solid("Far", {0, 0, 6});
    const auto zone = Zone("Zone", {0, 0, 2});
    const auto near = Solid("Near", {0, 0, 4});
    const auto first = [](LayerMask layers, Triggers triggers) {
        const auto hit = Physics::CastLine(kZero, {0, 0, 10}, layers, triggers);
        return hit ? hit->collider->object().name() : "";
    };
    EXPECT_EQ(first(LayerMask::All(), Triggers::Hit), "Zone");
    EXPECT_EQ(first(LayerMask::All(), Triggers::Ignore), "Near");
    EXPECT_THAT(Physics::FindInSphere({0, 0, 4}, 1.6f), ElementsAre(far, zone, near));
    EXPECT_THAT(Physics::FindInSphere({0, 0, 4}, 1.4f), ElementsAre(near));
    EXPECT_EQ(Physics::CastRayThrough(kZero, kForward).at(2).collider, far);
    EXPECT_NEAR(far->CastRay(kZero, kForward).value().distance, 5.5f, 1e-4);

    far->object().SetLayer(3);
    EXPECT_EQ(first(LayerMask::Of(3), Triggers::Hit), "Far");
    near->SetEnabled(false);
    EXPECT_EQ(first(LayerMask::All(), Triggers::Ignore), "Far");
    const auto carrier = SceneObject::Create("Carrier");
    far->object().SetParent(carrier);
    carrier->Move(kRight);
    EXPECT_EQ(first(LayerMask::All(), Triggers::Ignore), "");
    carrier->SetLocalScale({3, 1, 1});
    EXPECT_EQ(first(LayerMask::All(), Triggers::Ignore), "Far");
}

// A sphere finds a capsule that reaches into it by a hair, lying or standing, from its side or its end, and misses
// one that stops a hair short.
TEST_F(PhysicsTest, ASphereFindsCapsulesRightUpToTheirRims) {
    struct Case {
        float height;  ///< Tip to tip, of a capsule of radius 0.5.
        Vec3 turn;
        Vec3 way;     ///< From the sphere's centre to the capsule's.
        float reach;  ///< Where they touch.
    };
    const Case cases[] = {
        {3, kZero, kRight, 1.5f},                  // Beside it.
        {3, kZero, kUp, 2.5f},                     // Under its end.
        {3, {0, 0, 90}, kRight, 2.5f},             // Lying, end on.
        {3, {0, 0, 90}, kForward, 1.5f},           // Lying, side on.
        {1, {30, 40, 0}, Normalized(kOne), 1.5f},  // A ball.
        // Lying along X with a core of 0.5 each way, met at the corner: its nearer end, at (d a - 0.5, 0, d a) with
        // a the cosine of 45 degrees, lies 1.5 away where d² - a d - 2 = 0.
        {2, {0, 0, 90}, Normalized({1, 0, 1}), (std::sqrt(0.5f) + std::sqrt(8.5f)) / 2},
    };
    for (const Case& c : cases) {
        for (const float hair : {-1e-3f, 1e-3f}) {
            const auto capsule = Solid<CapsuleCollider>("Capsule", kZero);
            capsule->SetHeight(c.height);
            capsule->object().SetRotation(Euler(c.turn));
            capsule->object().SetPosition(c.way * (c.reach + hair));
            SCOPED_TRACE(testing::Message() << c.height << " at " << c.reach + hair);
            EXPECT_EQ(Physics::FindInSphere(kZero, 1).size(), hair < 0 ? 1u : 0u);
            capsule->object().Destroy();
            Step();
        }
    }
}

TEST_F(PhysicsTest, AMeshCarriesRaysMoversAndBodies) {
    Geometry square;
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        square.vertices.push_back({corner});
    square.indices = {0, 1, 2, 0, 2, 3};
    Solid<MeshCollider>("Ground", kUp, Vec3(5))->mesh = MakeAsset<Mesh>(square);

    EXPECT_NEAR(Physics::CastRay({4, 3, 1}, kDown).value().distance, 2, 1e-4);
    EXPECT_NEAR(Physics::CastSphere({4, 3, 1}, 0.5f, kDown).value().distance, 1.5f, 1e-3);

    const auto mover = Mover({-2, 2, 0});
    const auto ball = Solid<SphereCollider>("Ball", {3, 3, -3})->object().Add<RigidBody>();
    for (int i = 0; i < 80; ++i, Step()) mover->Move({0.05f, -0.1f, 0});
    EXPECT_THAT(mover->position(), IsNear({2, 1.01f, 0}, 0.005f));
    EXPECT_THAT(ball->position(), IsNear({3, 1.5f, -3}, 0.02f));
}

}  // namespace kova
