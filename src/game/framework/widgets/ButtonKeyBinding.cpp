#include "game/framework/widgets/ButtonKeyBinding.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "game/framework/widgets/UIHelper.h"

namespace kova {

KOVA_TYPE(ButtonKeyBinding, Component) { KOVA_FIELDS(key, shouldRaycastHitButton); }

void ButtonKeyBinding::OnCreate() {
    button_ = Get<Button>();
    canvas_ = GetInParents<Canvas>();
}

void ButtonKeyBinding::Tick() {
    if (!Input::WentDown(key)) return;
    if (shouldRaycastHitButton && !UIHelper::IsRaycastHitObject(object(), *canvas_)) return;

    button_->Select();
    button_->Click();
}

}  // namespace kova
