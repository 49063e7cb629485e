#pragma once

#include "game/framework/views/ViewTransition.h"

namespace kova {

class AnimationClip;
class Animator;
class ClipPlayer;

/// Plays one clip to show and another to close. Stopping it leaves the clip playing.
class AnimationViewTransition : public ViewTransition {
public:
    static void Describe(TypeBuilder<AnimationViewTransition>& type);

    Ref<ClipPlayer> viewAnimation;
    Asset<AnimationClip> viewReadyClip;
    Asset<AnimationClip> viewClosedClip;

    Routine TransitioningViewReady() override { return PlayClip(viewReadyClip); }
    Routine TransitioningViewClosed() override { return PlayClip(viewClosedClip); }

private:
    Routine PlayClip(Asset<AnimationClip> clip);
};

/// Plays one animator state to show and another to close. An empty name is over at once.
class AnimatorViewTransition : public ViewTransition {
public:
    static void Describe(TypeBuilder<AnimatorViewTransition>& type);

    Ref<Animator> animator;
    std::string readyStateName;
    std::string closeStateName;
    float crossFadeDuration = 0;  ///< A fraction of the state's length.

    Routine TransitioningViewReady() override { return PlayState(readyStateName); }
    Routine TransitioningViewClosed() override { return PlayState(closeStateName); }

private:
    Routine PlayState(std::string stateName);
};

/// A transition that belongs to no view, and tells when it is done.
class TransitionObject : public Component {
public:
    static void Describe(TypeBuilder<TransitionObject>& type);

    Event<TransitionObject&> TransitionCompletedEvent;

    bool isTransitionStarted() const { return isTransitionStarted_; }

    virtual void StartTransition() { isTransitionStarted_ = true; }
    virtual void StopTransition() { isTransitionStarted_ = false; }
    virtual bool IsTransitionCompleted() const = 0;

protected:
    virtual void OnTransitionCompletedEvent(TransitionObject& sender) { TransitionCompletedEvent(sender); }

private:
    bool isTransitionStarted_ = false;
};

/// Is done, for good, once its clip calls `OnAnimationCompleted`.
class AnimatorTransitionObject : public TransitionObject {
public:
    static void Describe(TypeBuilder<AnimatorTransitionObject>& type);

    Ref<Animator> animator;

    bool IsTransitionCompleted() const override { return isAnimationCompleted_; }
    void OnAnimationCompleted();

private:
    bool isAnimationCompleted_ = false;
};

}  // namespace kova
