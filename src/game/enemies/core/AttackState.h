#pragma once

#include "engine/scene/Routine.h"
#include "game/enemies/core/AIStateMachine.h"

namespace kova {

/// An attack that a hurt breaks off: once the hurt is over, its owner goes back to `Decision`.
template <class TContext, class Decision>
class AttackState : public AIState<TContext> {
public:
    void begin() override {
        StopListening();
        this->context->HurtEvent.Subscribe(this, &AttackState::OnOwnerHurt);
    }

    void end() override {
        StopListening();
        waitForHurtEndRoutine_.Stop();
    }

protected:
    virtual void OnInterrupted() {}

    void StopListening() { this->context->HurtEvent.Unsubscribe(this, &AttackState::OnOwnerHurt); }

private:
    void OnOwnerHurt() {
        waitForHurtEndRoutine_.Stop();
        waitForHurtEndRoutine_ = this->context->Start(WaitForHurtEnd());
        OnInterrupted();
    }

    Routine WaitForHurtEnd() {
        co_await While([this] { return this->context->isHurt(); });
        this->machine->template changeState<Decision>();
    }

    RoutineHandle waitForHurtEndRoutine_;
};

}  // namespace kova
