/*
 * Drives a state machine whose states log themselves in a shared string, "+" and a letter on
 * entry, "-" and a letter on exit, so that a test can compare the exact order of transitions. The
 * fixture starts the machine in one state, registers two more and then empties the log, so a test
 * reads back just its own transitions.
 */
#include "game/enemies/core/AIStateMachine.h"

#include "support/EngineTest.h"

namespace kova {
namespace {

struct Diary : Object {
    std::string text;
};

template <char Letter>
struct Noting : AIState<Diary> {
    void begin() override { context->text += {'+', Letter}; }
    void update(float) override {}
    void end() override { context->text += {'-', Letter}; }
};

using Rest = Noting<'r'>;
using Decide = Noting<'d'>;
using Unknown = Noting<'u'>;
struct OwnDecide : Decide {};

struct Refuse : Noting<'x'> {
    // Moves on without logging, so a visit here shows up as "-x" alone, from the inherited end().
    void begin() override { machine->changeState<Rest>(); }
};

class AIStateMachineTest : public EngineTest {
public:
    AIStateMachineTest() {
        // Plain Decide is left out: a request for it has to be met by the derived OwnDecide.
        machine.AddStates<OwnDecide, Refuse>();
        diary.text.clear();
    }

    // Must stay declared ahead of the machine, whose initializer takes it.
    Diary diary;
    AIStateMachine<Diary> machine{diary, std::make_unique<Rest>()};
};

TEST_F(AIStateMachineTest, OnlyAnExactMatchLeavesTheCurrentStateAlone) {
    machine.update(2);
    machine.changeState<Rest>();
    EXPECT_EQ(machine.elapsedTimeInState(), 2);

    machine.changeState(AIStateType::Of<Decide>());
    EXPECT_TRUE(machine.IsIn<OwnDecide>());
    EXPECT_EQ(machine.elapsedTimeInState(), 0);
    machine.changeState<OwnDecide>();
    machine.changeState<Decide>();
    // Asking for Rest while in it logs nothing. Decide gives "-r+d" by way of OwnDecide, OwnDecide
    // is then an exact match, and Decide again is not, so the state is left and re-entered:
    // "-d+d".
    EXPECT_EQ(diary.text, "-r+d-d+d");
}

TEST_F(AIStateMachineTest, AStateMayMoveOnAsItBegins) {
    EXPECT_TRUE(machine.changeState<Refuse>());
    EXPECT_TRUE(machine.IsIn<Rest>());
    EXPECT_EQ(diary.text, "-r-x+r");
}

TEST_F(AIStateMachineTest, AnUnknownStateChangesNothing) {
    EXPECT_FALSE(machine.changeState<Unknown>());
    ExpectError("has no state");
    EXPECT_EQ(diary.text, "");
}

}  // namespace
}  // namespace kova
