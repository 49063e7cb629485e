#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace kova {

class Component;
class Scheduler;

/// What a routine is waiting for. Made by the functions at the end of this file.
struct Wait {
    enum class Kind : std::uint8_t {
        Frame,
        ScaledTime,
        UnscaledTime,
        WallTime,
        EndOfFrame,
        PhysicsStep,
        Condition,
        Routine
    };

    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*isOver)(void* awaiter) = nullptr;
    void* awaiter = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}
};

/// A sequence that runs over many frames, written as a coroutine. It does nothing until it is started on a component
/// or awaited by another routine, and a member routine ends when its object is destroyed.
///
/// Take parameters by value, never write one as a capturing lambda, and keep no reference, view or iterator across
/// a wait. One that throws is logged and ends; whoever waits for it goes on.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::is_convertible_v<Self*, const Object*>
        explicit promise_type(Self& self, Args&...) : owner(self.objectId()) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        ObjectId owner;
        promise_type* parent = nullptr;
    };

    Routine() = default;  ///< One that is over at once.
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Awaiting runs it as a part of the waiting routine: it starts at once, and stops when that does.
    bool await_ready() const { return !coroutine_ || coroutine_.done(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// A started routine or a delayed call. It stays safe to use after that has ended. Await it to wait for the end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    void Stop() const;

    bool await_ready() const { return !isRunning(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit RoutineHandle(ObjectId task) : task_(task) {}

    ObjectId task_;
};

/// Timed waits take at least a frame, even for 0 seconds.
[[nodiscard]] inline Wait Seconds(double seconds) { return {Wait::Kind::ScaledTime, seconds}; }
/// Ignores the time scale, but slows down with the rest of the game when a slow device's frames are long.
[[nodiscard]] inline Wait RealSeconds(double seconds) { return {Wait::Kind::UnscaledTime, seconds}; }
/// Keeps pace with the wall clock, however long the frames: for what must end with a sound.
[[nodiscard]] inline Wait WallSeconds(double seconds) { return {Wait::Kind::WallTime, seconds}; }
[[nodiscard]] inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// After drawing; this frame's if still to come.
[[nodiscard]] inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
[[nodiscard]] inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }

/// Waits until `condition()` holds, asking at once and then every frame. The condition may capture freely.
/// Make a class of your own awaitable with `auto operator co_await() const { return Until(...); }`.
template <class Condition>
struct [[nodiscard]] Until {
    explicit Until(Condition condition) : condition(std::move(condition)) {}

    bool await_ready() { return bool(condition()); }
    void await_suspend(std::coroutine_handle<> routine) {
        const auto isOver = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        Wait{Wait::Kind::Condition, 0, isOver, this}.await_suspend(routine);
    }
    void await_resume() const {}

    Condition condition;
};

template <class Condition>
[[nodiscard]] auto While(Condition condition) {
    return Until([condition = std::move(condition)]() mutable { return !condition(); });
}

}  // namespace kova
