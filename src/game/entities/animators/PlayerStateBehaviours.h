#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace kova {

/// On "PickUp", "Drop" and "Throw": reports that the state is over.
class PlayerAnimationStateMachine : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

/// On each state of a chain of hits.
class HitChainAnimationStateMachine : public StateBehaviour {
public:
    static void Describe(TypeBuilder<HitChainAnimationStateMachine>& type);

    int hitCount = 0;  ///< Its place in the chain, from 1.

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

class DunmoAttackAnimationStateMachine : public HitChainAnimationStateMachine {};
class NessaAttackAnimationStateMachine : public HitChainAnimationStateMachine {};
class BromAttackAnimationStateMachine : public HitChainAnimationStateMachine {};

/// On each state of Kalder's combo.
class KalderAttackAnimationStateMachine : public StateBehaviour {
public:
    static void Describe(TypeBuilder<KalderAttackAnimationStateMachine>& type);

    bool autoContinueNextHit = false;  ///< Takes branch 0 without a press.
    bool canCharge = false;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace kova
