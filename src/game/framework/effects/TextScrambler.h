#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kova {

class Label;

/// Reveals a label's text through scrambled letters, in real time, at every activation.
class TextScrambler : public Component {
public:
    static void Describe(TypeBuilder<TextScrambler>& type);

    Ref<Label> text;  ///< Its own object's, when not set.
    ScrambleMode scrambleMode = ScrambleMode::All;
    float duration = 1;

private:
    void OnActivated() override;

    Tween tween_;
};

}  // namespace kova
