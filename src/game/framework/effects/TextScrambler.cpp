/*
 * Empties the label on activation and types its former text back with a tween.
 */
#include "game/framework/effects/TextScrambler.h"

#include "engine/ui/Label.h"

namespace kova {

KOVA_TYPE(TextScrambler, Component) { KOVA_FIELDS(text, scrambleMode, duration); }

void TextScrambler::OnActivated() {
    // An earlier reveal is finished first, so that the text read below is whole and not half
    // scrambled.
    tween_.Complete();
    if (!text) text = Get<Label>();

    std::string goal = text->text();
    text->SetText("");
    tween_ = Tween::Type(text, std::move(goal), duration, scrambleMode).InRealTime();
}

}  // namespace kova
