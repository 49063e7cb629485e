#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

class Label;
class LoadingViewStateContent;

/// A view for a job that takes a while, with content of its own for each way the job can stand.
class LoadingViewController : public UIViewController {
public:
    enum class State { Loading, Succeeded, Failed };

    static void Describe(TypeBuilder<LoadingViewController>& type);

    bool autoCloseForSucceededState = false;  ///< After `autoCloseDelay` of scaled time, as for failure.
    bool autoCloseForFailedState = false;
    std::vector<Ref<LoadingViewStateContent>> stateContents;

    State state() const { return state_; }
    void SetState(State state);

    using UIViewController::Show;
    void Show(State state);
    void ChangeState(State state);  ///< Doesn't show the view, but may close it.

private:
    State state_ = State::Loading;
};

/// What a loading view shows in one of its states.
class LoadingViewStateContent : public Component {
public:
    static void Describe(TypeBuilder<LoadingViewStateContent>& type);

    LoadingViewController::State state = LoadingViewController::State::Loading;
    Ref<Label> textMessage;

    const std::string& message() const { return message_; }
    void SetMessage(std::string message);
    void ToggleContent(bool active) { object().SetActive(active); }

private:
    std::string message_;
};

}  // namespace kova
