// Components that end or hide their object by themselves.
#pragma once

#include "engine/scene/Component.h"

namespace kova {

class ClipPlayer;
class ParticleSystem;

/// Goes back to the pool after a while.
class AutoRecycle : public Component {
public:
    static void Describe(TypeBuilder<AutoRecycle>& type);

    float duration = 0;

private:
    void Tick() override;

    float elapsed_ = 0;  ///< Not reset when something else recycles the object first.
};

/// Lasts for one round of a particle system.
class AutoDestroyParticleSystem : public Component {
public:
    static void Describe(TypeBuilder<AutoDestroyParticleSystem>& type);

    Ref<ParticleSystem> targetParticleSystem;  ///< Its own object's, when not set.

private:
    void OnCreate() override;
};

/// Lasts for as long as a clip plays.
class DestroyObjectOnAnimationEnd : public Component {
public:
    static void Describe(TypeBuilder<DestroyObjectOnAnimationEnd>& type);

    Ref<ClipPlayer> animationTarget;  ///< Its own object's, when not set.

private:
    void OnCreate() override;
    void Tick() override;
};

/// Keeps its object from coming back on together with its parent.
class DeactivateOnDeactivated : public Component {
private:
    void OnDeactivated() override { object().SetActive(false); }
};

/// Lets its object be created and found, and then hides it.
class DeactivateOnStart : public Component {
private:
    void OnFirstFrame() override { object().SetActive(false); }
};

}  // namespace kova
