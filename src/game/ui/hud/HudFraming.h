#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Camera;
class UIRect;

/// Frames the level clear of the HUD. The main camera's picture slides sideways, by a lens shift, until the point that
/// the camera centres on (the hero) stands in the middle of what the controls' right-hand column leaves of the view,
/// at whatever size and shape the screen has. The camera keeps the pose that its rig gives it, so the stick, the rig's
/// framing and every aim are as they were: more of the world shows on the side that the column hides. With nothing of
/// the column on the screen (a cut scene, a result view), or while the rig looks down a sight whose mark is the middle
/// of the screen, the picture glides back to the middle.
class HudFraming : public Component {
public:
    static void Describe(TypeBuilder<HudFraming>& type);

    Ref<UIRect> controls;     ///< What it draws on the right half of the screen makes up the column.
    float glideTime = 0.25f;  ///< Unscaled seconds in which the picture goes two thirds of the way to a new framing.

    /// In pixels, as of the last frame: from the screen's right edge to the leftmost thing drawn in the column.
    float columnWidth() const { return columnWidth_; }
    /// Measures that column now, from what is drawn at or below `controls`.
    static float ColumnWidthOf(const UIRect& controls);

    /// The lens shift that puts a camera's centre in the middle of what a column at the screen's right edge leaves.
    static Vec2 ShiftClearOf(const Camera& camera, float columnWidth);

    void OnDeactivated() override;

private:
    void LateTick() override;

    float columnWidth_ = 0;
};

}  // namespace kova
