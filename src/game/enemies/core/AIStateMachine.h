#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"

namespace kova {

/// What every state is to its machine, whoever its owner.
class AnyAIState : public Object {
public:
    virtual void onInitialized() {}  ///< It now has its machine and its context.
    virtual void begin() {}
    virtual void reason() {}  ///< Before every update; a change made here counts for that update.
    virtual void update(float deltaTime) = 0;
    virtual void end() {}
};

/// A class of states as a value, for choosing the next one ahead of time.
struct AIStateType {
    template <class State>
    static AIStateType Of() {
        return {typeid(State), [](const AnyAIState& state) { return dynamic_cast<const State*>(&state) != nullptr; }};
    }

    std::reference_wrapper<const std::type_info> exact;
    bool (*includes)(const AnyAIState& state);
};

/// Holds one state of each class. Asking for a class finds the first state that is one, so a variant replaces a state
/// of its family by adding a subclass of it.
class AnyAIStateMachine : public Object {
public:
    Event<> onStateChanged;

    Ref<AnyAIState> currentState() const { return currentState_; }
    Ref<AnyAIState> previousState() const { return previousState_; }
    float elapsedTimeInState() const { return elapsedTimeInState_; }

    template <class State>
    bool IsIn() const {
        return bool(currentState_.As<State>());
    }

    void update(float deltaTime);

    /// Does nothing when the current state is exactly that class. Gives the state it found, which may have moved on
    /// already in its `begin`; asking for a class that was never added is an error, and changes nothing.
    Ref<AnyAIState> changeState(AIStateType type);
    template <class State>
    Ref<State> changeState() {
        return changeState(AIStateType::Of<State>()).template As<State>();
    }

protected:
    void Register(std::unique_ptr<AnyAIState> state);
    void BeginFirstState();

private:
    std::vector<std::unique_ptr<AnyAIState>> states_;
    Ref<AnyAIState> currentState_;
    Ref<AnyAIState> previousState_;
    float elapsedTimeInState_ = 0;
};

template <class TContext>
class AIStateMachine;

/// One thing that a `TContext` can be doing.
template <class TContext>
class AIState : public AnyAIState {
protected:
    Ref<AnyAIStateMachine> machine;
    Ref<TContext> context;

private:
    friend class AIStateMachine<TContext>;
};

/// The mind of one enemy or boss.
template <class TContext>
class AIStateMachine : public AnyAIStateMachine {
public:
    /// The initial state begins at once, without `onStateChanged`.
    AIStateMachine(TContext& context, std::unique_ptr<AIState<TContext>> initialState) : context_(context) {
        addState(std::move(initialState));
        BeginFirstState();
    }

    void addState(std::unique_ptr<AIState<TContext>> state) {
        state->machine = this;
        state->context = context_;
        Register(std::move(state));
    }

    template <class... States>
    void AddStates() {
        (addState(std::make_unique<States>()), ...);
    }

private:
    Ref<TContext> context_;
};

}  // namespace kova
