#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Keeps its object a little way from its parent towards the main camera, so that what it shows of the parent lies in
/// front of the parent's own body: an outline drawn only where something hides it then shows what hides the parent.
class CameraSideAnchor : public Component {
public:
    static void Describe(TypeBuilder<CameraSideAnchor>& type);

    float pull = 0.8f;

protected:
    void LateTick() override;
};

}  // namespace kova
