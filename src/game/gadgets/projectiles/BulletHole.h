#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Leaves a decal where a ray from its origin meets a surface. Content calls `Activate`.
class BulletHole : public Component {
public:
    static void Describe(TypeBuilder<BulletHole>& type);

    Ref<SceneObject> origin;
    LayerMask obstacleLayers = LayerMask::All();
    Ref<SceneObject> bulletHoleEffectTemplate;
    float aimDistance = 10;

    void Activate();
};

}  // namespace kova
