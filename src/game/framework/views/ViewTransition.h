#pragma once

#include "engine/scene/Component.h"

namespace kova {

class ViewController;

/// Animates a view in and out. It sits beside the view's controller, and several run side by side.
class ViewTransition : public Component {
public:
    bool isTransitioning = false;  ///< Each routine sets it in its first step and clears it in its last.
    bool shouldResetTransitionBeforeReady = true;

    Ref<ViewController> viewController() const { return viewController_; }

    virtual Routine TransitioningViewReady() = 0;
    virtual Routine TransitioningViewClosed() = 0;
    virtual void Initialize(ViewController& viewController);
    virtual void ResetTransition() {}  ///< Takes the pose that showing starts from.
    virtual void StopTransition();     ///< Leaves `isTransitioning` to the routine that follows.

    void StartTransitionViewReady();
    void StartTransitionViewClosed();
    void ResetTransitionBeforeReady();
    void SetResetTransitionBeforeReady() { shouldResetTransitionBeforeReady = true; }

    static void Describe(TypeBuilder<ViewTransition>& type);

private:
    Ref<ViewController> viewController_;
    RoutineHandle transitioningViewReadyRoutine_;
    RoutineHandle transitioningViewClosedRoutine_;
};

}  // namespace kova
