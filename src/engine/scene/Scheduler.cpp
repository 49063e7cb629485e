/*
 * Drives coroutines in steps: each started routine becomes a task that runs until it waits, and
 * `Run` resumes the tasks whose wait is over in the given phase. Inside a step, `current_` names
 * the task, and the `await_suspend` functions use it to record a wait or to push an awaited
 * routine onto the chain. `Step` then reads that record to decide whether to go deeper, stop or
 * return to the parent. Ending or stopping only marks a task; `Sweep` frees it later.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

namespace kova {
namespace {

using Promise = Routine::promise_type;

// Ten steps of 0.1 add up to 0.9999999999999999 in doubles, so without the slack a wait of 1 could
// take one frame more.
constexpr double kRoundingSlack = 1e-6;

AppState<Scheduler> scheduler;

auto CoroutineOf(Promise& promise) { return std::coroutine_handle<Promise>::from_promise(promise); }
bool IsOrphan(const Promise& promise) { return promise.owner.slot != 0 && !promise.owner.isAlive(); }

}  // namespace

/// A started routine, with the chain of routines that it is awaiting.
struct Scheduler::Task : Object {
    Routine root;
    Promise* innermost = nullptr;
    Ref<Component> host;
    Kind kind = Kind::Routine;
    std::uint32_t epoch = 0;  ///< The host stops all its tasks at once by moving its own on.
    bool isOver = false;
    bool isStepping = false;

    Wait wait;
    double dueTime = 0;
    std::int64_t since = 0;  ///< The frame, physics step or pass in which the wait began.
};

Scheduler& Scheduler::Get() { return *scheduler; }

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Component& host, Routine routine, Kind kind) {
    if (routine.await_ready()) return {};

    Task& task = *tasks_.emplace_back(std::make_unique<Task>());
    task.innermost = &routine.coroutine_.promise();
    task.root = std::move(routine);
    task.host = host;
    task.kind = kind;
    task.epoch = kind == Kind::Routine ? host.routineEpoch_ : host.callEpoch_;
    Step(task);
    return RoutineHandle(task.objectId());
}

void Scheduler::Run(Phase phase) {
    ++pass_;
    hasTaskEnded_ = false;
    // The count is fixed up front: a task started during the pass has already had its first step
    // in `Start`.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (IsRunning(task) && IsDue(task, phase)) Step(task);
    }
    while (std::exchange(hasTaskEnded_, false)) ReleaseWaiters();
    if (phase == Phase::EndOfFrame) Sweep();
}

// Lets those that wait for an ended task go on in the same pass. If A waits for B and B for C, the
// end of C releases B, and when B ends too, `Run` calls this again, so that an A listed before B
// gets its turn.
void Scheduler::ReleaseWaiters() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (task.wait.kind == Wait::Kind::Routine && IsRunning(task) && task.wait.isOver(task.wait.awaiter)) Step(task);
    }
}

void Scheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, which may start others: so that comes first, by index.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (task.isStepping || IsRunning(task)) continue;
        task.isOver = true;
        task.root = {};
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->root.coroutine_; });
}

bool Scheduler::IsRunning(ObjectId task) { return task.isAlive() && IsRunning(static_cast<Task&>(*task.object())); }

bool Scheduler::IsRunning(const Task& task) {
    const Component* host = task.host.get();
    // `isOver` comes first, because a swept task has no coroutine left whose promise could be
    // read.
    if (task.isOver || !host || IsOrphan(task.root.coroutine_.promise())) return false;
    // A task started at epoch 3 ends once its host is at 4. Routines and delayed calls have
    // separate counters, so one kind can be stopped without the other.
    return task.epoch == (task.kind == Kind::Routine ? host->routineEpoch_ : host->callEpoch_);
}

// Sets a flag only, so a routine may stop itself in the middle of its step: it runs on to the end
// of that step and gets no other.
void Scheduler::Stop(ObjectId task) {
    if (task.isAlive()) static_cast<Task*>(task.object())->isOver = true;
}

/// Cuts the chain above the outermost awaited routine whose object is gone, and says whether there was one.
bool Scheduler::DropOrphans(Task& task) {
    // In a chain of root, A, B and C with A and C orphaned, the walk moves `innermost` to B and
    // then to the root. The root is not tested here, since `IsRunning` does that.
    const Promise* before = task.innermost;
    for (Promise* promise = task.innermost; promise->parent; promise = promise->parent) {
        if (IsOrphan(*promise)) task.innermost = promise->parent;
    }
    return task.innermost != before;
}

bool Scheduler::IsDue(Task& task, Phase phase) {
    if (DropOrphans(task)) return true;

    const Clock& clock = Clock::Get();
    // Demanding a later frame makes even a wait of zero seconds last until the next one.
    const bool isLaterFrame = phase == Phase::Frame && clock.frame > task.since;
    switch (task.wait.kind) {
        case Wait::Kind::Frame: return isLaterFrame;
        case Wait::Kind::ScaledTime: return isLaterFrame && clock.scaledTime + kRoundingSlack >= task.dueTime;
        case Wait::Kind::UnscaledTime: return isLaterFrame && clock.unscaledTime + kRoundingSlack >= task.dueTime;
        case Wait::Kind::WallTime: return isLaterFrame && clock.realTime + kRoundingSlack >= task.dueTime;
        case Wait::Kind::PhysicsStep: return phase == Phase::PhysicsStep && clock.physicsStep > task.since;
        // Counted in passes, not frames: a wait begun in the `Frame` pass ends in the same frame,
        // while one begun in the end-of-frame pass ends in a later one.
        case Wait::Kind::EndOfFrame: return phase == Phase::EndOfFrame && std::int64_t(pass_) > task.since;
        case Wait::Kind::Condition:
        case Wait::Kind::Routine: break;
    }
    if (phase != Phase::Frame) return false;

    try {
        return task.wait.isOver(task.wait.awaiter);
    } catch (...) {
        // As if the routine itself had thrown: it ends, and the one that awaits it goes on.
        LogFailedCall(task.host.get(), "a routine's wait");
        task.innermost = task.innermost->parent;
        task.isOver = !task.innermost;
        hasTaskEnded_ = true;
        return !task.isOver;
    }
}

void Scheduler::Step(Task& task) {
    // Starting a routine inside a step runs a nested step, so the outer task is put back at the
    // end.
    Task* const outer = std::exchange(current_, &task);
    task.isStepping = true;
    while (true) {
        Promise& promise = *task.innermost;
        const bool isOrphan = IsOrphan(promise);
        if (!isOrphan) CoroutineOf(promise).resume();

        if (task.innermost != &promise) continue;  // It awaits another routine, whose first step is part of this one.
        if (!isOrphan && !CoroutineOf(promise).done()) break;
        // Reached when the routine has finished or is orphaned. A stopped task ends here instead
        // of letting the parent run on; otherwise the parent resumes in this same step.
        if (!promise.parent || !IsRunning(task)) {
            task.isOver = hasTaskEnded_ = true;
            break;
        }
        task.innermost = promise.parent;
    }
    task.isStepping = false;
    current_ = outer;
}

void Scheduler::Suspend(const Wait& wait) {
    const Clock& clock = Clock::Get();
    Task& task = *current_;
    task.wait = wait;
    const double clockTime = wait.kind == Wait::Kind::UnscaledTime ? clock.unscaledTime
                             : wait.kind == Wait::Kind::WallTime   ? clock.realTime
                                                                   : clock.scaledTime;
    task.dueTime = clockTime + wait.seconds;
    switch (wait.kind) {
        case Wait::Kind::PhysicsStep: task.since = clock.physicsStep; break;
        case Wait::Kind::EndOfFrame: task.since = std::int64_t(pass_); break;
        default: task.since = clock.frame;
    }
}

void Scheduler::Enter(const Routine& child) {
    Promise& promise = child.coroutine_.promise();
    promise.parent = std::exchange(current_->innermost, &promise);
}

void Scheduler::LogFailure(ObjectId owner) const {
    const auto* component = dynamic_cast<const Component*>(owner.object());
    LogFailedCall(component ? component : current_->host.get(), "a routine");
}

void Wait::await_suspend(std::coroutine_handle<>) const { scheduler->Suspend(*this); }
void Routine::await_suspend(std::coroutine_handle<>) const { scheduler->Enter(*this); }
// Returns normally, so the failed routine counts as finished and the one awaiting it goes on.
void Routine::promise_type::unhandled_exception() { scheduler->LogFailure(owner); }

bool RoutineHandle::isRunning() const { return Scheduler::IsRunning(task_); }
void RoutineHandle::Stop() const { Scheduler::Stop(task_); }

void RoutineHandle::await_suspend(std::coroutine_handle<>) {
    // The handle may be a member that is overwritten or destroyed during the wait, so the id travels by value.
    const auto isOver = [](void* task) { return !Scheduler::IsRunning(std::bit_cast<ObjectId>(task)); };
    scheduler->Suspend({Wait::Kind::Routine, 0, isOver, std::bit_cast<void*>(task_)});
}

}  // namespace kova
