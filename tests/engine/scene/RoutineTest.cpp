/*
 * Drives routines through whole frames and reads the notes they leave to tell when a wait ends and
 * what stops it. An Actor's coroutine notes something after its wait, Step or RunFor moves the
 * frames on, and Witness::Take returns the notes gathered so far and empties them. The notes of
 * both actors share one list, so expected strings also fix the order between components. Taking
 * too early or too late therefore shifts notes into another check.
 */
#include "Witness.h"

namespace kova {
namespace {

class Actor : public Witness {
public:
    // Both arguments are taken by value so that they live in the coroutine's frame; references to
    // the caller's temporaries would dangle after the first suspension.
    template <class Awaitable>
    Routine NoteAfter(Awaitable wait, std::string note) {
        co_await std::move(wait);
        Note(note);
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }

    Routine StopSelf() {
        StopAllRoutines();
        Note("rest of step");
        co_await NextFrame();
        Note("next step");
    }
};

class Routines : public EngineTest {
protected:
    // The actors are built before this body runs, so the first frame's notes are dropped here.
    Routines() {
        Step();
        Witness::Take();
    }

    static Ref<Actor> MakeActor(std::string name) { return SceneObject::Create(name)->Add<Actor>(); }

    /// How many frames go by until something is noted; -1 when nothing is.
    int FramesUntilNoted() {
        // Notes are looked for before the frame is stepped, so 0 means that Start itself ran
        // through to the note.
        for (int frames = 0; frames < 100; ++frames, Step()) {
            if (!Witness::Take().empty()) return frames;
        }
        return -1;
    }

    Ref<Actor> a = MakeActor("a");
    Ref<Actor> b = MakeActor("b");
};

TEST_F(Routines, EachWaitTakesItsTime) {
    const struct {
        Wait wait;
        float timeScale;
        int frames;
        double frame = 1.0 / 60;
    } cases[] = {
        {Seconds(0), 1, 1},
        {Seconds(0.1f), 1, 6},
        {Seconds(0.1f), 0.5f, 12},
        {Seconds(0.1f), 0, -1},
        {NextFrame(), 0, 1},
        {RealSeconds(0.1f), 0, 6},
        {NextPhysicsStep(), 0, -1},
        {EndOfFrame(), 1, 1},
        // A slow device's frames of 0.3 s count as 0.16 s on the game's clocks, and wholly on the wall's.
        {Seconds(0.64), 1, 4, 0.3},
        {RealSeconds(0.64), 0, 4, 0.3},
        {WallSeconds(0.64), 0, 3, 0.3},
    };
    for (const auto& [wait, timeScale, frames, frame] : cases) {
        Time::SetScale(timeScale);
        frameTime = frame;
        a->Start(a->NoteAfter(wait, "done"));
        EXPECT_EQ(FramesUntilNoted(), frames) << "case with kind " << int(wait.kind);
        // Waits expected never to end are still pending here and could note "done" during a later
        // case with another time scale.
        a->StopAllRoutines();
    }

    a->Start(a->NoteAfter(Until([] { return true; }), "done"));
    EXPECT_EQ(FramesUntilNoted(), 0);
}

TEST_F(Routines, AWaitBegunInAPhaseIsNotEndedByThatSameFrameOrStep) {
    frameTime = 0.02;
    a->on["step"] = [&] {
        a->Start(a->NoteAfter(NextPhysicsStep(), "stepped"));
        a->Start(a->NoteAfter(NextFrame(), "framed"));
        a->Start(a->NoteAfter(EndOfFrame(), "ended"));
    };
    Step();
    // Without this, the next physics step would start three more routines.
    a->on.clear();
    EXPECT_EQ(Witness::Take(), "a.ended");
    Step();
    EXPECT_EQ(Witness::Take(), "a.stepped a.framed");
}

TEST_F(Routines, AWaiterResumesInTheFrameItsChildEndsOrThrows) {
    a->Start(a->NoteAfter(b->NoteAfter(NextFrame(), "child"), "awaited"));
    // The child's exception is reported as an error but not rethrown into the waiter, which goes
    // on to its note.
    a->Start(a->NoteAfter(a->Throw(), "survived"));
    a->Start(a->NoteAfter(b->Start(b->NoteAfter(NextFrame(), "started")), "joined"));
    Step();
    EXPECT_EQ(Witness::Take(), "b.child a.awaited a.survived b.started a.joined");
    ExpectError("tripped");
}

TEST_F(Routines, AStoppedChildReleasesItsWaiterLater) {
    const RoutineHandle child = b->Start(b->NoteAfter(Seconds(5), "child"));
    a->Start(a->NoteAfter(child, "released"));
    child.Stop();
    EXPECT_EQ(Witness::Take(), "");
    Step();
    child.Stop();
    EXPECT_EQ(Witness::Take(), "a.released");
}

TEST_F(Routines, OnlyADirectlyAwaitedChildStopsWithItsParent) {
    a->Start(a->NoteAfter(b->NoteAfter(NextFrame(), "direct"), "parent")).Stop();
    a->Start(a->NoteAfter(b->Start(b->NoteAfter(NextFrame(), "separate")), "parent")).Stop();
    Step(2);
    EXPECT_EQ(Witness::Take(), "b.separate");
}

TEST_F(Routines, ARoutineEndsWithTheComponentItBelongsTo) {
    // Started through a, yet the routine belongs to b, whose method it is, and ends with b before
    // its half second is over.
    a->Start(b->NoteAfter(Seconds(0.5), "run by another"));
    a->Start(a->NoteAfter(b->NoteAfter(Seconds(5), "child"), "goes on"));
    b->object().Destroy();
    RunFor(1s);
    EXPECT_EQ(Witness::Take(), "b.off b.down a.goes on");
}

TEST_F(Routines, DeactivationEndsRoutinesForGoodButNotDelayedCalls) {
    a->Start(a->NoteAfter(NextFrame(), "routine"));
    a->CallLater(0.1f, [&] { a->Note("called"); });
    a->object().SetActive(false);
    EXPECT_FALSE(a->Start(a->NoteAfter(NextFrame(), "late start")).isRunning());
    a->object().SetActive(true);
    b->Start(b->NoteAfter(NextFrame(), "while disabled"));
    // Disabling the component alone, unlike deactivating its object, leaves its routines running.
    b->SetEnabled(false);
    RunFor(1s);
    EXPECT_EQ(Witness::Take(), "a.off a.on b.off b.while disabled a.called");
}

TEST_F(Routines, OneThatStopsItselfFinishesItsStep) {
    EXPECT_FALSE(a->Start(a->StopSelf()).isRunning());
    Step(2);
    EXPECT_EQ(Witness::Take(), "a.rest of step");
}

TEST_F(Routines, RepeatingCallsKeepTheirPeriod) {
    int count = 0;
    a->CallRepeatedly(0, 0.025f, [&] { ++count; });
    RunFor(1.01s);
    a->CancelCalls();
    RunFor(1s);
    // Calls fall at 0, 0.025 and so on up to 1.0 s, which makes 41; periods rounded up to whole
    // frames would give fewer.
    EXPECT_EQ(count, 41);
}

}  // namespace
}  // namespace kova
