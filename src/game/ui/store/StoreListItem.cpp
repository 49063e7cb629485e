#include "game/ui/store/StoreListItem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace kova {

KOVA_TYPE(StoreRow, Button) {
    KOVA_FIELDS(icon, textName, selectionHighlight, glow, glowFlashCurve, glowFlashDuration, canvasGroup);
}

void StoreRow::SetIsSelected(bool isSelected) {
    constexpr float kFadeIn = 0.3f;
    isSelected_ = isSelected;
    selectionHighlight->object().SetActive(isSelected);
    if (isSelected) Tween::Fade(selectionHighlight, 1, kFadeIn).From(0);
}

void StoreRow::GlowFlash() {
    Tween::CompleteAll(glow);
    glow->object().SetActive(true);
    Tween::Fade(glow, 1, glowFlashDuration).From(0).Eased(glowFlashCurve).InRealTime().OnComplete(this, [this] {
        glow->object().SetActive(false);
    });
}

}  // namespace kova
