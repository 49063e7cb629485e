#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace kova {

/// Steps the started routines and the delayed calls. Only the engine talks to it.
class Scheduler {
public:
    enum class Phase { PhysicsStep, Frame, EndOfFrame };
    enum class Kind { Routine, DelayedCall };

    struct Task;

    static Scheduler& Get();

    Scheduler();
    ~Scheduler();

    RoutineHandle Start(Component& host, Routine routine, Kind kind);
    void Run(Phase phase);
    /// Frees what has ended, been stopped or lost its host.
    void Sweep();

    static bool IsRunning(ObjectId task);
    static void Stop(ObjectId task);

    // For the routine that is taking its step.
    void Suspend(const Wait& wait);
    void Enter(const Routine& child);
    void LogFailure(ObjectId owner) const;

private:
    static bool IsRunning(const Task& task);
    static bool DropOrphans(Task& task);
    bool IsDue(Task& task, Phase phase);
    void Step(Task& task);
    void ReleaseWaiters();

    std::vector<std::unique_ptr<Task>> tasks_;
    Task* current_ = nullptr;
    std::uint64_t pass_ = 0;
    bool hasTaskEnded_ = false;
};

}  // namespace kova
