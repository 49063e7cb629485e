#include "game/framework/lifecycle/AutoRecycle.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"

namespace kova {

KOVA_TYPE(AutoRecycle, Component) { KOVA_FIELDS(duration); }

void AutoRecycle::Tick() {
    elapsed_ += Time::delta();
    if (elapsed_ <= duration) return;

    elapsed_ = 0;
    Pool::Recycle(object());
}

KOVA_TYPE(AutoDestroyParticleSystem, Component) { KOVA_FIELDS(targetParticleSystem); }

void AutoDestroyParticleSystem::OnCreate() {
    if (!targetParticleSystem) targetParticleSystem = Get<ParticleSystem>();
    object().DestroyAfter(targetParticleSystem->duration);
}

KOVA_TYPE(DestroyObjectOnAnimationEnd, Component) { KOVA_FIELDS(animationTarget); }

void DestroyObjectOnAnimationEnd::OnCreate() {
    if (!animationTarget) animationTarget = Get<ClipPlayer>();
}

void DestroyObjectOnAnimationEnd::Tick() {
    if (!animationTarget->isPlaying()) object().Destroy();
}

KOVA_PLAIN_TYPE(DeactivateOnDeactivated, Component);
KOVA_PLAIN_TYPE(DeactivateOnStart, Component);

}  // namespace kova
