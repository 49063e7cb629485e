#include "game/framework/widgets/ButtonKeyBinding.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "game/framework/views/ViewController.h"
#include "game/framework/widgets/UIHelper.h"

namespace kova {

KOVA_TYPE(ButtonKeyBinding, Component) { KOVA_FIELDS(key, shouldRaycastHitButton); }

void ButtonKeyBinding::OnCreate() {
    button_ = Get<Button>();
    canvas_ = GetInParents<Canvas>();
    view_ = GetInParents<ViewController>();
}

// A view takes no input while it moves, so a quick second press, such as the key that closes a menu just opened,
// would otherwise be lost.
void ButtonKeyBinding::Tick() {
    if (Input::WentDown(key)) isPressHeld_ = true;
    if (!isPressHeld_ || isViewComingIn()) return;

    isPressHeld_ = false;
    Press();
}

bool ButtonKeyBinding::isViewComingIn() const { return view_ && view_->viewState() == ViewState::TransitioningReady; }

void ButtonKeyBinding::Press() {
    if (shouldRaycastHitButton && !UIHelper::IsRaycastHitObject(object(), *canvas_)) return;

    button_->Select();
    button_->Click();
    // A key that reads on a talk is also one of the pad's: the press is this button's, not the game's behind it.
    Input::ClaimKey(key);
}

}  // namespace kova
