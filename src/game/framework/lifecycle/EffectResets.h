// Components that put an effect or an animation at its beginning, mostly so that a pooled object looks new.
#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Animator;
class ParticleSystem;
class TrailRenderer;

class ClearTrailOnActivated : public Component {
public:
    static void Describe(TypeBuilder<ClearTrailOnActivated>& type);

    Ref<TrailRenderer> trail;  ///< Its own object's, when not set.

private:
    void OnActivated() override;
};

/// Plays a particle system again from its start.
class ResetParticleSystemOnActivated : public Component {
public:
    static void Describe(TypeBuilder<ResetParticleSystemOnActivated>& type);

    Ref<ParticleSystem> target;

private:
    void OnActivated() override;
};

/// Removes the particles that a system has left in the world.
class ResetWorldParticlesOnActivated : public Component {
public:
    static void Describe(TypeBuilder<ResetWorldParticlesOnActivated>& type);

    Ref<ParticleSystem> target;

private:
    void OnActivated() override;
};

/// Starts its object's clip part of the way through, so that a row of like things doesn't move in step.
class AnimationTimeModifier : public Component {
public:
    static void Describe(TypeBuilder<AnimationTimeModifier>& type);

    float initialSampleTime = 0;
    bool random = false;  ///< Draws the time between the two below instead.
    float timeMin = 0;
    float timeMax = 1;
    bool sampleTimeOnActivated = false;

    void SampleTime();

private:
    void OnFirstFrame() override { SampleTime(); }
    void OnActivated() override;
};

class PlayAnimatorOnStart : public Component {
public:
    static void Describe(TypeBuilder<PlayAnimatorOnStart>& type);

    Ref<Animator> animator;
    std::string stateName;

private:
    void OnFirstFrame() override;
};

}  // namespace kova
