#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Moves a background with the player's steering, but never far from where it started.
class ScrollingBackground : public Component {
public:
    static void Describe(TypeBuilder<ScrollingBackground>& type);

    Ref<SceneObject> background;
    float scrollingSpeed = 0.5f;
    float horizontalEdgeLimit = 0;
    float verticalEdgeLimit = 0;
    bool scrollHorizontally = false;
    bool scrollVertically = false;
    bool flipScrollMovement = false;

    void UpdateBackground(float horizontalMovement, float verticalMovement);  ///< Once a frame.

    void OnFirstFrame() override;

private:
    Vec3 initialPosition_;
};

}  // namespace kova
