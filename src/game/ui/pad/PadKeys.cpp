/*
 * Shows key caps on controls, and offers a pad control to the input layer while its centre can be
 * reached.
 */
#include "game/ui/pad/PadKeys.h"

#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

namespace kova {

KOVA_TYPE(KeyHint, Component) { KOVA_FIELDS(caption); }

KOVA_TYPE(PadKeyBinding, UIElement) { KOVA_FIELDS(control); }

void KeyHint::Show(std::string_view keyName) {
    caption->SetText(keyName);
    object().SetActive(Input::kHasKeyboard);
}

void KeyHint::OnCreate() {
    if (!Input::kHasKeyboard || caption->text().empty()) object().SetActive(false);
}

void PadKeyBinding::Tick() {
    const Vec2 centre = uiRect().screenCenter();
    const Ref<SceneObject> reached = UISystem::HitTest(centre);
    // The hit test may return a child of the button, so lying under this object is enough.
    if (reached && reached->IsUnder(object())) Input::OfferPadControl(control, centre);
}

}  // namespace kova
