#include "game/framework/views/ViewTransition.h"

#include "game/framework/views/ViewController.h"

namespace kova {

KOVA_TYPE(ViewTransition, Component) {
    KOVA_METHODS(StartTransitionViewReady, StartTransitionViewClosed, StopTransition, ResetTransition,
                 SetResetTransitionBeforeReady);
}

void ViewTransition::Initialize(ViewController& viewController) {
    viewController_ = viewController;
    shouldResetTransitionBeforeReady = true;
}

void ViewTransition::StopTransition() {
    transitioningViewReadyRoutine_.Stop();
    transitioningViewClosedRoutine_.Stop();
}

void ViewTransition::StartTransitionViewReady() { transitioningViewReadyRoutine_ = Start(TransitioningViewReady()); }

void ViewTransition::StartTransitionViewClosed() { transitioningViewClosedRoutine_ = Start(TransitioningViewClosed()); }

void ViewTransition::ResetTransitionBeforeReady() {
    if (std::exchange(shouldResetTransitionBeforeReady, false)) ResetTransition();
}

}  // namespace kova
