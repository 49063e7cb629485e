/*
 * Keeps a loading view's contents in step with its state, and can close the view by itself once
 * the job has ended.
 */
#include "game/framework/views/LoadingViewController.h"

#include "engine/ui/Label.h"

namespace kova {

KOVA_ENUM(LoadingViewController::State, Loading, Succeeded, Failed);

KOVA_TYPE(LoadingViewController, UIViewController) {
    KOVA_FIELDS(autoCloseForSucceededState, autoCloseForFailedState, stateContents);
    KOVA_METHODS(ChangeState);
}

void LoadingViewController::SetState(State state) {
    state_ = state;
    // Contents that share a state are shown together, and a state without content hides them all.
    for (const auto& content : stateContents) content->ToggleContent(content->state == state);
}

void LoadingViewController::Show(State state) {
    // The state comes first, so that the view doesn't open on the content of the old one.
    SetState(state);
    Show();
}

void LoadingViewController::ChangeState(State state) {
    SetState(state);
    if ((state == State::Failed && autoCloseForFailedState) ||
        (state == State::Succeeded && autoCloseForSucceededState)) {
        Start(AutoClose(autoCloseDelay, false));
    }
}

KOVA_TYPE(LoadingViewStateContent, Component) {
    KOVA_FIELDS(state, textMessage);
    KOVA_PROPERTY(message_, SetMessage);
}

void LoadingViewStateContent::SetMessage(std::string message) {
    message_ = std::move(message);
    // Without a label the text is still kept for message().
    if (textMessage) textMessage->SetText(message_);
}

}  // namespace kova
