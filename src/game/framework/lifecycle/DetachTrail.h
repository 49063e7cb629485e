#pragma once

#include "engine/scene/Component.h"

namespace kova {

class ParticleSystem;
class TrailRenderer;

/// A trail that stays behind to fade when its parent vanishes, and then goes back to it.
class DetachTrail : public Component {
public:
    static void Describe(TypeBuilder<DetachTrail>& type);

    Ref<ParticleSystem> emit;
    Ref<TrailRenderer> trail;

    void Detach();

private:
    void Tick() override;

    Ref<SceneObject> parent_;
    bool isDetached_ = false;
};

}  // namespace kova
