/*
 * Plays view transitions through a clip player or an animator, polling once a frame and holding
 * isTransitioning true until the animation is over.
 */
#include "game/framework/views/AnimatedViewTransitions.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace kova {

KOVA_TYPE(AnimationViewTransition, ViewTransition) { KOVA_FIELDS(viewAnimation, viewReadyClip, viewClosedClip); }

Routine AnimationViewTransition::PlayClip(Asset<AnimationClip> clip) {
    isTransitioning = true;
    viewAnimation->PlayClip(clip);
    while (viewAnimation->isPlaying()) co_await NextFrame();
    isTransitioning = false;
}

KOVA_TYPE(AnimatorViewTransition, ViewTransition) {
    KOVA_FIELDS(animator, readyStateName, closeStateName, crossFadeDuration);
}

Routine AnimatorViewTransition::PlayState(std::string stateName) {
    isTransitioning = !stateName.empty();
    if (!isTransitioning) co_return;

    if (crossFadeDuration <= 0) {
        animator->Play(stateName);
    } else {
        animator->CrossFade(stateName, crossFadeDuration);
    }
    // Waits a frame before the first look, because a time read straight after the request may
    // still belong to the state before.
    do {
        co_await NextFrame();
    } while (animator->CurrentState().normalizedTime < 1);
    isTransitioning = false;
}

KOVA_TYPE(TransitionObject, Component) { KOVA_METHODS(StartTransition, StopTransition); }

KOVA_TYPE(AnimatorTransitionObject, TransitionObject) {
    KOVA_FIELDS(animator);
    KOVA_METHODS(OnAnimationCompleted);
}

// The flag goes up before the event, so a listener that asks IsTransitionCompleted already gets
// true.
void AnimatorTransitionObject::OnAnimationCompleted() {
    isAnimationCompleted_ = true;
    OnTransitionCompletedEvent(*this);
}

}  // namespace kova
