/*
 * Flashes a row's glow once and hides it again.
 */
#include "game/ui/store/StoreListItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace kova {

KOVA_TYPE(StoreRow, SelectableRow) { KOVA_FIELDS(icon, textName, glow, glowFlashCurve, glowFlashDuration); }

void StoreRow::GlowFlash() {
    // Ends an earlier flash first, so that its completion can't hide the glow in the middle of
    // this one.
    Tween::CompleteAll(glow);
    glow->object().SetActive(true);
    Tween::Fade(glow, 1, glowFlashDuration).From(0).Eased(glowFlashCurve).InRealTime().OnComplete(this, [this] {
        glow->object().SetActive(false);
    });
}

}  // namespace kova
