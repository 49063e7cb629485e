/*
 * Reads the toggle's state in one base method and hands it to the subclass's Show, which sets one
 * of two configured values on its target. The state is read afresh at each call and no copy is
 * kept. Both the toggle and the target must be assigned beforehand.
 */
#include "game/framework/widgets/ToggleFeedback.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace kova {

KOVA_TYPE(ToggleFeedback, Component) {
    KOVA_FIELDS(toggle);
    KOVA_METHODS(OnToggleValueChanged);
}

void ToggleFeedback::OnToggleValueChanged() { Show(toggle->isOn()); }

KOVA_TYPE(ToggleChangeColor, ToggleFeedback) { KOVA_FIELDS(targetGraphic, colorOn, colorOff); }

void ToggleChangeColor::Show(bool isOn) { targetGraphic->SetColor(isOn ? colorOn : colorOff); }

KOVA_TYPE(ToggleChangeSprite, ToggleFeedback) { KOVA_FIELDS(targetGraphic, spriteOn, spriteOff); }

void ToggleChangeSprite::Show(bool isOn) { targetGraphic->SetSprite(isOn ? spriteOn : spriteOff); }

KOVA_TYPE(ToggleChangeText, ToggleFeedback) { KOVA_FIELDS(targetText, textOn, textOff); }

void ToggleChangeText::Show(bool isOn) { targetText->SetText(isOn ? textOn : textOff); }

}  // namespace kova
