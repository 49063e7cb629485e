/*
 * Builds an inactive lamp with a child, an outside reference and a reaction to itself, turns it
 * into a template, and checks what copies and pooled instances take over. Described fields are
 * copied and references inside the copied tree are remapped, while undescribed state starts
 * afresh. Pooled instances are reused as they are, so they keep such state between spawns.
 */
#include "Witness.h"

namespace kova {
namespace {

struct Link {
    static void Describe(TypeBuilder<Link>& type);

    Ref<SceneObject> target;
};

KOVA_TYPE(Link) { KOVA_FIELDS(target); }

class Lamp : public Witness {
public:
    static void Describe(TypeBuilder<Lamp>& type);

    void Brighten(int amount) { brightness += amount; }

    int brightness = 1;
    std::vector<Link> links;
    ReactionList<int> onLit;
    // Left out of the described fields below, so a clone starts at 0 although the original holds
    // 9.
    int workingState = 0;
};

KOVA_TYPE(Lamp, Component) {
    KOVA_FIELDS(brightness, links, onLit);
    KOVA_METHODS(Brighten);
}

class Templates : public EngineTest {
protected:
    Templates() {
        const auto root = SceneObject::Create("lamp");
        // Switched off before the lamp is added, so that the original never notes a creation or
        // activation.
        root->SetActive(false);
        root->SetLocalEulerAngles({0, 90, 0});
        original = root->Add<Lamp>();
        original->brightness = 5;
        original->workingState = 9;
        original->links = {{SceneObject::Create("bulb", root)}, {outside}};
        original->onLit.reactions.push_back({original, TypeOf<Lamp>().FindMethod("Brighten", true)});
        MakeTemplate(root);
    }

    Ref<SceneObject> outside = SceneObject::Create("outside");
    Ref<Lamp> original;
};

TEST_F(Templates, AreInertAndCloneWithTheirInnerReferencesRemapped) {
    Step();
    EXPECT_EQ(Witness::Take(), "");
    EXPECT_FALSE(Scenes::Find<Lamp>(Inactive::Include));

    const Ref<Lamp> first = Instantiate(original, {1, 2, 3});
    EXPECT_EQ(Witness::Take(), "lamp.create lamp.on");
    // The second copy is made before the loop body runs, while the first still has brightness 5;
    // each then reaches 5 + 2 = 7 through its own reaction.
    for (const Ref<Lamp>& copy : {first, Instantiate(first)}) {
        EXPECT_THAT(copy->position(), IsNear({1, 2, 3}));
        EXPECT_EQ(copy->workingState, 0);
        EXPECT_EQ(copy->links.at(0).target, copy->object().FindChild("bulb"));
        EXPECT_EQ(copy->links.at(1).target, outside);
        copy->onLit(2);
        EXPECT_EQ(copy->brightness, 7);
    }
    EXPECT_EQ(original->brightness, 5);
}

TEST_F(Templates, AReactionWithoutATargetIsRefused) {
    const Value reaction = Value::Map({{"target", {}}, {"class", "Lamp"}, {"call", "Brighten"}});
    EXPECT_THROW(ReadValue(Value::Map({{"onLit", Value::List({reaction})}}), TypedOf(*original)), DataError);
}

TEST_F(Templates, APooledInstanceComesBackAsItWasLeft) {
    Pool::Create(original->object(), 1);
    outside->SetPosition({10, 0, 0});
    const Ref<Lamp> first =
        Pool::Spawn(original, {.parent = outside, .position = Vec3(1, 0, 0), .rotation = kIdentity});
    EXPECT_THAT(first->position(), IsNear({11, 0, 0}));
    first->workingState = 3;
    Step();

    Pool::Recycle(first->object());
    // A second recycling of the same instance must not put it in the pool twice, or two spawns
    // could share it.
    Pool::Recycle(first->object());
    EXPECT_TRUE(outside->children().empty());
    EXPECT_EQ(Pool::CountWaiting(original->object()), 1);

    EXPECT_EQ(Pool::Spawn(original), first);
    Step();
    EXPECT_EQ(first->workingState, 3);
    // The template's turn of 90 degrees about y is back, replacing the identity rotation given at
    // the first spawn.
    EXPECT_THAT(first->forward(), IsNear(kRight));
    EXPECT_EQ(Witness::Take(), "lamp.create lamp.on lamp.first lamp.off lamp.on");
    EXPECT_NE(Pool::Spawn(original), first);
}

TEST_F(Templates, WithoutAPoolRecyclingDestroys) {
    const Ref<Lamp> instance = Pool::Spawn(original);
    Pool::Recycle(instance->object());
    // Inactive at once, but the reference only becomes empty after the next frame.
    EXPECT_FALSE(instance->object().isActive());
    Step();
    EXPECT_FALSE(instance);
}

}  // namespace
}  // namespace kova
