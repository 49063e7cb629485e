#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Puts a fast object back in front of a thin collider that it has jumped over since the last frame.
class DontGoThroughThings : public Component {
public:
    static void Describe(TypeBuilder<DontGoThroughThings>& type);

    LayerMask layerMask = LayerMask::All();
    float skinWidth = 0.1f;  ///< The share of its half size that it is left sunk in.

private:
    void OnFirstFrame() override;
    void Tick() override;

    Ref<Collider> myCollider_;
    float minimumExtent_ = 0;
    float partialExtent_ = 0;
    Vec3 previousPosition_;
};

}  // namespace kova
