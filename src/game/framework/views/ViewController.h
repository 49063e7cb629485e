#pragma once

#include "engine/scene/Component.h"

namespace kova {

class ViewTransition;

enum class ViewState { Ready, Closed, TransitioningReady, TransitioningClosed };

/// Shows and closes a screen, panel or dialog, through the `ViewTransition`s on its own object.
/// An override of any of its hooks calls the base first.
class ViewController : public Component {
public:
    static void Describe(TypeBuilder<ViewController>& type);

    Ref<SceneObject> view;  ///< The root of the content, switched on and off with the view.
    bool hasViewTransition = true;
    bool isViewReadyInitially = false;  ///< Starts as `Ready`, without an event and without switching `view` on.
    bool needToActivateDeactivateView = true;
    bool interruptibleViewTransition = false;  ///< The opposite request turns a running transition round.
    bool autoClose = false;                    ///< Never cancelled, not even by closing and showing again.
    float autoCloseDelay = 1;
    bool autoCloseDelayInRealtime = false;

    Event<> ViewStartShowingEvent;
    Event<> ViewReadyEvent;
    Event<> ViewStartClosingEvent;
    Event<> ViewClosedEvent;

    ViewState viewState() const { return viewState_; }
    void SetViewState(ViewState state) { viewState_ = state; }  ///< Raises nothing.
    bool isLocked() const { return isLocked_; }                 ///< A transition is running.
    void SetIsLocked(bool isLocked);

    virtual void Initialize();  ///< Runs at creation or at the first `Show`, whichever comes first.

    /// Both are ignored when the state doesn't allow them.
    virtual void Show();
    virtual void Close();
    virtual bool CanShowView() const;
    virtual bool CanCloseView() const;

    /// Both skip the check, the starting event and the transitions, and stop nothing that is under way.
    void ShowImmediately();
    void CloseImmediately();

    Routine WaitForReady();
    Routine WaitForClosed();
    Routine AutoClose(float delay, bool delayInRealtime);

    void OnCreate() override;

protected:
    virtual void ActivateView();
    virtual void DeactivateView();
    virtual Routine ShowingView();
    virtual Routine ClosingView();
    virtual Routine TransitioningViewReady();
    virtual Routine TransitioningViewClosed();
    virtual void OnViewLockStateChanged() {}
    virtual void OnViewReady();
    virtual void OnViewClosed();

    /// These leave the state and the lock to the sequence that follows.
    void StopShowingView();
    void StopClosingView();
    void StopViewTransitions();

    std::vector<Ref<ViewTransition>> viewTransitions;
    bool isInitialized = false;

private:
    Routine WaitForTransitions();

    ViewState viewState_ = ViewState::Closed;
    bool isLocked_ = false;
    RoutineHandle showingViewRoutine_;
    RoutineHandle closingViewRoutine_;
};

}  // namespace kova
