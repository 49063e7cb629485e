/*
 * Implements component storage, enabling, routines and delayed calls, and the guard around game
 * code. Timed calls are themselves coroutines, handed to the Scheduler with the component as their
 * host. The empty tick and stay handlers report back that their class has no such work.
 */
#include "engine/scene/Component.h"

#include "engine/core/Blocks.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace kova {
namespace {

// The callback is a by-value parameter, so it lives in the coroutine's frame across the wait.
Routine Delayed(float delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

Routine Repeated(Ref<Component> host, float delay, float interval, std::function<void()> call) {
    // Counting from the due time rather than the frame keeps the period exact.
    for (double due = Time::now() + delay;; due = std::max(due + interval, Time::now())) {
        // With due at 1.0, an interval of 0.5 and a frame at 1.1, the next due time is 1.5 and the
        // wait 0.4. Had that frame come at 1.8, due would become 1.8: missed calls are dropped,
        // not caught up.
        co_await Seconds(due - Time::now());
        // Guarded here, so that a call that throws is logged and the repetition goes on.
        Guarded(host.get(), "a repeating call", call);
    }
}

}  // namespace

KOVA_TYPE(Component) {
    KOVA_PROPERTY(enabled_, SetEnabled);
    KOVA_METHODS(SetEnabled, DestroyComponent);
}

void* Component::operator new(std::size_t size) {
    return size <= kCacheLine ? Blocks::Take(kCacheLine) : ::operator new(size);
}

void Component::operator delete(void* component, std::size_t size) noexcept {
    // Must test the same limit as operator new, or a block would go back to the wrong allocator.
    if (size <= kCacheLine) return Blocks::Give(component, kCacheLine);
    ::operator delete(component);
}

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is stored; afterwards only a real change reaches the World.
    if (std::exchange(enabled_, enabled) != enabled && isCreated_) World::Get().Refresh(*this);
}

void Component::DestroyComponent() { World::Get().Doom(*this); }

RoutineHandle Component::Start(Routine routine) {
    if (!object_->isActiveInScene()) return {};
    return Scheduler::Get().Start(*this, std::move(routine), Scheduler::Kind::Routine);
}

RoutineHandle Component::CallLater(float delay, std::function<void()> call) {
    // Only templates are refused, so unlike Start this also accepts calls on an inactive object.
    if (object_->isTemplate()) return {};
    return Scheduler::Get().Start(*this, Delayed(delay, std::move(call)), Scheduler::Kind::DelayedCall);
}

RoutineHandle Component::CallRepeatedly(float delay, float interval, std::function<void()> call) {
    if (object_->isTemplate()) return {};
    return Scheduler::Get().Start(*this, Repeated(this, delay, interval, std::move(call)),
                                  Scheduler::Kind::DelayedCall);
}

void Component::PhysicsTick() { World::MarkIdle(*this, World::PhysicsTick); }
void Component::Tick() { World::MarkIdle(*this, World::Tick); }
void Component::LateTick() { World::MarkIdle(*this, World::LateTick); }
// The bit goes into the type's record, so one component reaching this speaks for its class.
void Component::OnZoneStay(Collider&) { type_->idlePhases |= World::kZoneStayBit; }
void Component::OnMoverHit(const MoverHit&) { type_->idlePhases |= World::kMoverHitBit; }
void Component::OnContactStay(const Contact&) { type_->idlePhases |= World::kContactStayBit; }

bool Component::PrepareForCall() {
    if (!hasStarted_) World::Get().RunFirstFrame(*this);
    // Read after the first frame has run, since that may deactivate the object. Being disabled
    // doesn't matter here.
    return isCreated_ && object_->isActiveInScene();
}

void LogFailedCall(const Component* component, const char* callName) {
    const std::string place =
        component ? fmt::format("{} ({})", component->object().path(), component->typeInfo().name) : "The engine";
    try {
        // Rethrows the exception in flight to learn its type, so this may only be called from
        // within a catch block.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{} failed in {}: {}", place, callName, error.what());
    } catch (...) {
        Log::Error("{} failed in {}.", place, callName);
    }
}

}  // namespace kova
