/*
 * Gathers null-tolerant switches for optional effects, and manages the pooled streak of a throw.
 * The streak's instance and thrower are remembered together, since both are needed to tell whether
 * the instance is still this throw's.
 */
#include "game/gadgets/WeaponEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"

namespace kova {

Vec3 OffsetFrom(const SceneObject& object, Vec3 offset) { return object.position() + object.DirectionToWorld(offset); }

void SetShown(Ref<SceneObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void SetPlaying(Ref<ParticleSystem> effect, bool isPlaying) {
    if (effect) isPlaying ? effect->Play() : effect->Stop();
}

void SetSounding(Ref<ParticleSystem> effect, bool isSounding) {
    // Covers both a missing effect and an effect without an audio source.
    const Ref<AudioSource> sound = effect ? effect->Get<AudioSource>() : nullptr;
    if (sound) isSounding ? sound->Play() : sound->Stop();
}

void SetPlayingWithSound(Ref<ParticleSystem> effect, bool isPlaying) {
    SetPlaying(effect, isPlaying);
    SetSounding(effect, isPlaying);
}

void SwingEffect::Show(Ref<SceneObject> effectTemplate, Ref<SceneObject> thrower, Vec3 offset) {
    if (!effectTemplate) return;
    instance_ = Pool::Spawn(effectTemplate, {thrower, offset, kIdentity});
    thrower_ = thrower;
}

void SwingEffect::ClearLeftover(Component& host) {
    if (isShowing()) host.Start(RecycleAfterPhysicsStep());
}

// Once it has been through the pool, the same instance may be showing on somebody else.
bool SwingEffect::isShowing() const { return instance_ && instance_->isActive() && instance_->parent() == thrower_; }

// Uses this SwingEffect after the wait, so it must outlive the physics step.
Routine SwingEffect::RecycleAfterPhysicsStep() {
    co_await NextPhysicsStep();
    // Asked again because the instance may have been recycled or handed to another thrower during
    // the wait. The exchange forgets it, so it can't be recycled twice from here.
    if (isShowing()) Pool::Recycle(std::exchange(instance_, nullptr));
}

}  // namespace kova
