/*
 * Owns the states and passes each update to the current one. At least one state must be registered
 * before `BeginFirstState`, and `changeState` relies on a current state.
 */
#include "game/enemies/core/AIStateMachine.h"

#include "engine/core/Log.h"

namespace kova {

void AnyAIStateMachine::Register(std::unique_ptr<AnyAIState> state) {
    state->onInitialized();
    states_.push_back(std::move(state));
}

void AnyAIStateMachine::BeginFirstState() {
    currentState_ = states_.front().get();
    currentState_->begin();
}

void AnyAIStateMachine::update(float deltaTime) {
    elapsedTimeInState_ += deltaTime;
    currentState_->reason();
    currentState_->update(deltaTime);
}

Ref<AnyAIState> AnyAIStateMachine::changeState(AIStateType type) {
    AnyAIState& current = *currentState_;
    // Only the exact class counts. Asking for a base class while in its subclass goes on to the
    // search, which may find and restart that same state.
    if (typeid(current) == type.exact.get()) return current;

    const auto found = std::ranges::find_if(states_, [&](const auto& state) { return type.includes(*state); });
    if (found == states_.end()) {
        Log::Error("The state machine has no state of type {}.", type.exact.get().name());
        return nullptr;
    }

    const Ref<AnyAIState> next = found->get();
    current.end();
    previousState_ = std::exchange(currentState_, next);
    // `currentState_` is already switched, so `begin` can itself change state.
    next->begin();
    elapsedTimeInState_ = 0;
    onStateChanged();
    return next;
}

}  // namespace kova
