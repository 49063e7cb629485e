#pragma once

#include "engine/scene/Component.h"

namespace kova {

class ParticleSystem;

/// The point `offset` away in an object's frame, whatever the object's scale.
Vec3 OffsetFrom(const SceneObject& object, Vec3 offset);

void SetShown(Ref<SceneObject> object, bool isShown);  ///< Skips none, as do the next.
void SetPlaying(Ref<ParticleSystem> effect, bool isPlaying);
void SetSounding(Ref<ParticleSystem> effect, bool isSounding);  ///< The audio source on the effect's object.
void SetPlayingWithSound(Ref<ParticleSystem> effect, bool isPlaying);

/// The streak that a throw leaves on the thrower. It rides on him, so one that was showing when he was switched off
/// would come back with him: `ClearLeftover` sees to that.
class SwingEffect {
public:
    void Show(Ref<SceneObject> effectTemplate, Ref<SceneObject> thrower, Vec3 offset);
    void ClearLeftover(Component& host);

private:
    bool isShowing() const;
    Routine RecycleAfterPhysicsStep();

    Ref<SceneObject> instance_;
    Ref<SceneObject> thrower_;
};

}  // namespace kova
