#pragma once

#include "engine/scene/Component.h"

namespace kova {

class AnimationClip;
class ClipPlayer;
class ParticleSystem;

/// Drives a clip by the real clock, from its start at every activation.
class TimeScaleIgnoreAnimationController : public Component {
public:
    static void Describe(TypeBuilder<TimeScaleIgnoreAnimationController>& type);

    Ref<ClipPlayer> animationTarget;
    Asset<AnimationClip> clip;  ///< Driven only while it is the one that the target plays.

private:
    void OnActivated() override;
    void Tick() override;

    double previousTime_ = 0;
    float elapsedAnimationTime_ = 0;
};

/// Keeps particles moving in slow motion and in a pause.
class UnscaledTimeParticleSystemSimulator : public Component {
public:
    static void Describe(TypeBuilder<UnscaledTimeParticleSystemSimulator>& type);

    Ref<ParticleSystem> target;

private:
    void Tick() override;
};

}  // namespace kova
