#include "game/framework/views/ViewController.h"

#include "game/framework/views/ViewTransition.h"

namespace kova {

KOVA_ENUM(ViewState, Ready, Closed, TransitioningReady, TransitioningClosed);

KOVA_TYPE(ViewController, Component) {
    KOVA_FIELDS(view, hasViewTransition, isViewReadyInitially, needToActivateDeactivateView,
                interruptibleViewTransition, autoClose, autoCloseDelay, autoCloseDelayInRealtime);
    KOVA_METHODS(Show, Close, ShowImmediately, CloseImmediately);
}

void ViewController::OnCreate() {
    if (isViewReadyInitially) viewState_ = ViewState::Ready;
    if (!isInitialized) Initialize();
}

void ViewController::Initialize() {
    isInitialized = true;
    viewTransitions = GetAll<ViewTransition>();
    for (const auto& transition : viewTransitions) transition->Initialize(*this);
}

void ViewController::SetIsLocked(bool isLocked) {
    if (isLocked_ == isLocked) return;
    isLocked_ = isLocked;
    OnViewLockStateChanged();
}

bool ViewController::CanShowView() const {
    return viewState_ == ViewState::Closed ||
           (viewState_ == ViewState::TransitioningClosed && interruptibleViewTransition);
}

bool ViewController::CanCloseView() const {
    return viewState_ == ViewState::Ready ||
           (viewState_ == ViewState::TransitioningReady && interruptibleViewTransition);
}

void ViewController::Show() {
    if (!CanShowView()) return;

    object().SetActive(true);
    if (!isInitialized) Initialize();
    if (interruptibleViewTransition && viewState_ == ViewState::TransitioningClosed) StopClosingView();
    showingViewRoutine_ = Start(ShowingView());
}

void ViewController::Close() {
    if (!CanCloseView()) return;

    object().SetActive(true);
    if (interruptibleViewTransition && viewState_ == ViewState::TransitioningReady) StopShowingView();
    closingViewRoutine_ = Start(ClosingView());
}

void ViewController::ShowImmediately() {
    ActivateView();
    viewState_ = ViewState::Ready;
    OnViewReady();
}

void ViewController::CloseImmediately() {
    viewState_ = ViewState::Closed;
    OnViewClosed();
    DeactivateView();
    for (const auto& transition : viewTransitions) transition->SetResetTransitionBeforeReady();
}

Routine ViewController::WaitForReady() {
    co_await Until([this] { return viewState_ == ViewState::Ready; });
}

Routine ViewController::WaitForClosed() {
    co_await Until([this] { return viewState_ == ViewState::Closed; });
}

Routine ViewController::AutoClose(float delay, bool delayInRealtime) {
    co_await (delayInRealtime ? RealSeconds(delay) : Seconds(delay));
    Close();
}

void ViewController::ActivateView() {
    if (needToActivateDeactivateView && view) view->SetActive(true);
}

void ViewController::DeactivateView() {
    if (needToActivateDeactivateView && view) view->SetActive(false);
}

Routine ViewController::ShowingView() {
    ViewStartShowingEvent();
    ActivateView();
    if (hasViewTransition) {
        viewState_ = ViewState::TransitioningReady;
        SetIsLocked(true);
        co_await TransitioningViewReady();
        SetIsLocked(false);
    }
    viewState_ = ViewState::Ready;
    OnViewReady();
}

Routine ViewController::ClosingView() {
    ViewStartClosingEvent();
    if (hasViewTransition) {
        viewState_ = ViewState::TransitioningClosed;
        SetIsLocked(true);
        co_await TransitioningViewClosed();
        SetIsLocked(false);
    }
    viewState_ = ViewState::Closed;
    OnViewClosed();
    DeactivateView();
}

Routine ViewController::TransitioningViewReady() {
    for (const auto& transition : viewTransitions) transition->StartTransitionViewReady();
    co_await WaitForTransitions();
}

Routine ViewController::TransitioningViewClosed() {
    for (const auto& transition : viewTransitions) transition->StartTransitionViewClosed();
    co_await WaitForTransitions();
}

Routine ViewController::WaitForTransitions() {
    co_await While([this] {
        return std::ranges::any_of(viewTransitions, [](const auto& transition) { return transition->isTransitioning; });
    });
    co_await NextFrame();
}

void ViewController::OnViewReady() {
    ViewReadyEvent();
    if (autoClose) Start(AutoClose(autoCloseDelay, autoCloseDelayInRealtime));
}

void ViewController::OnViewClosed() { ViewClosedEvent(); }

void ViewController::StopShowingView() {
    if (!showingViewRoutine_.isRunning()) return;
    showingViewRoutine_.Stop();
    StopViewTransitions();
}

void ViewController::StopClosingView() {
    if (!closingViewRoutine_.isRunning()) return;
    closingViewRoutine_.Stop();
    StopViewTransitions();
}

void ViewController::StopViewTransitions() {
    for (const auto& transition : viewTransitions) transition->StopTransition();
}

}  // namespace kova
