#include "game/framework/lifecycle/EffectResets.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"

namespace kova {

KOVA_TYPE(ClearTrailOnActivated, Component) { KOVA_FIELDS(trail); }

void ClearTrailOnActivated::OnActivated() {
    if (!trail) trail = Get<TrailRenderer>();
    if (trail) trail->Clear();
}

KOVA_TYPE(ResetParticleSystemOnActivated, Component) { KOVA_FIELDS(target); }

void ResetParticleSystemOnActivated::OnActivated() {
    target->Stop();
    target->Clear();
    target->Play();
}

KOVA_TYPE(ResetWorldParticlesOnActivated, Component) { KOVA_FIELDS(target); }

void ResetWorldParticlesOnActivated::OnActivated() { target->Clear(); }

KOVA_TYPE(AnimationTimeModifier, Component) {
    KOVA_FIELDS(initialSampleTime, random, timeMin, timeMax, sampleTimeOnActivated);
    KOVA_METHODS(SampleTime);
}

void AnimationTimeModifier::OnActivated() {
    if (sampleTimeOnActivated) SampleTime();
}

void AnimationTimeModifier::SampleTime() {
    Get<ClipPlayer>()->SetTime(random ? Random::Range(timeMin, timeMax) : initialSampleTime);
}

KOVA_TYPE(PlayAnimatorOnStart, Component) { KOVA_FIELDS(animator, stateName); }

void PlayAnimatorOnStart::OnFirstFrame() { animator->Play(stateName); }

}  // namespace kova
