/*
 * Signs the player in and reports when the panel is done with. Login waits for both the session
 * and the user's data, then ShowOutcome closes the panel or shows the failure. LoginCompletedEvent
 * also follows a panel closed without signing in, so listeners must check IsLoginCompleted
 * themselves.
 */
#include "game/ui/ranking/FacebookLoginPanelController.h"

#include "game/services/social/FacebookGameServicesManager.h"

namespace kova {

using Social = FacebookGameServicesManager;

KOVA_TYPE(FacebookLoginPanelController, UIViewController) {
    KOVA_FIELDS(viewAnimator, skipLogin);
    KOVA_METHODS(Login);
}

bool FacebookLoginPanelController::IsLoginCompleted() { return Social::IsLoggedIn() && *Social::currentFacebookUser; }

void FacebookLoginPanelController::OnFirstFrame() {
    if (skipLogin || IsLoginCompleted()) return LoginCompletedEvent();
    Show();
}

void FacebookLoginPanelController::Login() {
    // Makes a repeated tap start afresh, without doubled subscriptions or an earlier outcome still
    // running.
    StopListening();
    viewAnimator->Play(State_Loading);
    if (IsLoginCompleted()) return Conclude();

    Social::UserInfoLoadedEvent->Subscribe(this, &FacebookLoginPanelController::Conclude);
    // Signed in but with the user unknown, so only the user's data is requested.
    if (Social::IsLoggedIn()) return Social::GetCurrentUserInfo();

    Social::LoginCompletedEvent->Subscribe(this, &FacebookLoginPanelController::OnLoginAnswered);
    Social::Login();
}

void FacebookLoginPanelController::OnLoginAnswered() {
    Social::LoginCompletedEvent->UnsubscribeAll(this);
    // After a successful sign-in the wait goes on, as UserInfoLoadedEvent leads to Conclude.
    if (!Social::IsLoggedIn()) Conclude();
}

void FacebookLoginPanelController::Conclude() {
    StopListening();
    outcome_ = Start(ShowOutcome());
}

Routine FacebookLoginPanelController::ShowOutcome() {
    co_await Until([this] {
        const AnimatorStateInfo state = viewAnimator->CurrentState();
        return state.name == State_Loading && state.normalizedTime >= 1;
    });

    if (IsLoginCompleted()) co_return Close();
    // A session without a known user is ended, so the next try signs in from the start.
    if (Social::IsLoggedIn()) Social::LogOut();
    viewAnimator->Play(State_LoadingFailed);
}

void FacebookLoginPanelController::StopListening() {
    Social::LoginCompletedEvent->UnsubscribeAll(this);
    Social::UserInfoLoadedEvent->UnsubscribeAll(this);
    outcome_.Stop();
}

void FacebookLoginPanelController::DeactivateView() {
    UIViewController::DeactivateView();
    StopListening();
    LoginCompletedEvent();
}

}  // namespace kova
