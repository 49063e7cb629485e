#pragma once

#include "engine/animation/Animator.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

/// Asks the player to sign in before a screen that needs the social network.
class FacebookLoginPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<FacebookLoginPanelController>& type);

    static constexpr AnimatorId State_Loading{"Loading"};  ///< Plays through once, however fast the answer comes.
    static constexpr AnimatorId State_LoadingFailed{"LoadingFailed"};

    Ref<Animator> viewAnimator;
    bool skipLogin = false;

    Event<> LoginCompletedEvent;  ///< The panel is out of the way, whether or not the player has signed in.

    static bool IsLoginCompleted();  ///< Signed in, and we know who.
    void Login();

    void OnFirstFrame() override;
    void OnDeactivated() override { StopListening(); }

protected:
    void DeactivateView() override;

private:
    void OnLoginAnswered();
    void Conclude();
    Routine ShowOutcome();
    void StopListening();

    RoutineHandle outcome_;
};

}  // namespace kova
