#include "game/framework/lifecycle/DetachTrail.h"

#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"

namespace kova {

KOVA_TYPE(DetachTrail, Component) {
    KOVA_FIELDS(emit, trail);
    KOVA_METHODS(Detach);
}

void DetachTrail::Detach() {
    if (!object().parent()) return;

    parent_ = object().parent();
    isDetached_ = true;
    object().SetParent(nullptr);
    if (emit) emit->Stop();
}

void DetachTrail::Tick() {
    constexpr float kOrphanLifetime = 2;
    const bool hasFaded = emit ? emit->particleCount() == 0 : bool(trail);
    if (!isDetached_ || !hasFaded) return;

    isDetached_ = false;
    if (parent_) {
        object().SetParent(parent_);
    } else {
        object().DestroyAfter(kOrphanLifetime);
    }
}

}  // namespace kova
