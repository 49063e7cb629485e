/*
 * Checks references that notice when their target dies, events that call their subscribers, and
 * state that lasts as long as the engine. Listener serves the first two: it adds its letter to a
 * shared string, so the string shows who was called and in what order.
 */
#include "engine/core/Event.h"

#include "support/EngineTest.h"

namespace kova {
namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual char letter() const = 0;
};

// INamed is the second base, so a pointer to it differs from one to the Object, and Ref has to get
// back from one to the other.
struct Listener : Object, INamed {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}

    char letter() const override { return name; }
    void Hear(int) { heard += name; }

    std::string& heard;
    char name;
};

TEST(Ref, ReadsAsNoneOnceItsTargetIsGoneAndStaysAKey) {
    std::string heard;
    auto listener = std::make_unique<Listener>(heard, 'a');
    const Ref<INamed> named = static_cast<INamed*>(listener.get());
    const std::unordered_map<Ref<INamed>, int> counts{{named, 1}};
    EXPECT_EQ(named->letter(), 'a');
    EXPECT_EQ(named.As<Listener>(), listener.get());

    listener.reset();
    const Listener successor(heard, 'b');  // Takes over the slot.
    EXPECT_FALSE(named);
    EXPECT_EQ(named, nullptr);
    EXPECT_THROW(named->letter(), std::logic_error);
    // Equality and hash must survive the target's death, or the map could not find its key again.
    EXPECT_EQ(counts.at(named), 1);
}

TEST(Event, CallsInOrderAllowsDuplicatesAndSkipsTheDead) {
    std::string heard;
    Listener a(heard, 'a'), stranger(heard, 's');
    auto b = std::make_unique<Listener>(heard, 'b');
    Event<int> event;
    for (Listener* listener : {&a, b.get(), &a}) event.Subscribe(listener, &Listener::Hear);

    event(0);
    // Removes one of a's two subscriptions, the later one, which turns "aba" into "ab".
    // Unsubscribing the stranger, who was not subscribed, changes nothing.
    event.Unsubscribe(&a, &Listener::Hear);
    event.Unsubscribe(&stranger, &Listener::Hear);
    event(0);
    b.reset();
    event(0);
    EXPECT_EQ(heard,
              "aba"
              "ab"
              "a");
}

TEST(Event, RaisesOverASnapshotAndMayBeReentered) {
    std::string heard;
    Listener early(heard, 'e'), late(heard, 'l');
    Event<int> event;
    event.Subscribe([&](int depth) {
        if (depth > 0) return;
        event.Unsubscribe(&early, &Listener::Hear);
        event.Subscribe(&late, &Listener::Hear);
        // The nested raise sees the new list: this function returns at once and late adds "l". The
        // outer raise then goes on with its own snapshot, where early is still present and late is
        // not, and adds "e".
        event(1);
    });
    event.Subscribe(&early, &Listener::Hear);

    event(0);
    EXPECT_EQ(heard, "le");
}

TEST_F(EngineTest, AppStateOutlivesScenesButNotTheEngine) {
    static AppState<int> state{[] { return 3; }};
    *state += 1;
    Scenes::Define("Empty", [] {});
    LoadScene("Empty");
    EXPECT_EQ(*state, 4);
    Reboot();
    // A reboot runs the initialiser again, so the 4 is gone.
    EXPECT_EQ(*state, 3);
}

}  // namespace
}  // namespace kova
