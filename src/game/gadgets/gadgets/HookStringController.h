#pragma once

#include "engine/scene/Component.h"

namespace kova {

class CollisionMessageRelay;
class IHookable;
class LineRenderer;

/// The yoyo hook on its string: the throw, the flight and the touch. Pulling is the gadget's business.
class HookStringController : public Component {
public:
    static void Describe(TypeBuilder<HookStringController>& type);

    /// Any hook has caught something. Its controller holds the catch only during the call.
    static inline AppState<Event<>> TargetHookedEvent;

    Ref<SceneObject> owner;
    Ref<SceneObject> origin;
    Ref<SceneObject> hook;  ///< Leaves its parent at the first throw.
    Ref<CollisionMessageRelay> hookCollisionRelay;
    Ref<LineRenderer> line;
    Ref<SceneObject> lineVanishEffectTemplate;  ///< One unit long; it is stretched along the string.
    Ref<SceneObject> hookVanishEffectTemplate;
    float hookSpeed = 10;
    float hookDistance = 10;
    float hookReachedDestinationDistance = 0.3f;
    LayerMask ignorableLayer;        ///< Anything else ends the flight.
    LayerMask stringObstacleLayers;  ///< What the string can't pass: one coming between the hero and the hook ends it.

    bool isHookThrownOut() const { return isHookThrownOut_; }
    Ref<IHookable> hookedTarget() const { return hookedTarget_; }
    Ref<SceneObject> hookedTargetTransform() const { return hookedTargetTransform_; }
    bool HasHookedTarget() const;

    void ThrowHook(Vec3 direction);
    void ThrowHookAt(Vec3 destination);
    void CancelHook();

    void OnFirstFrame() override;
    void PhysicsTick() override { hasMovedSinceStep_ = false; }
    void Tick() override;
    void OnTornDown() override;

private:
    void UpdateHook();
    void DrawString();
    void OnHookTouched(CollisionMessageRelay& relay, Collider& other);

    bool isHookThrownOut_ = false;
    bool hasMovedSinceStep_ = false;
    Ref<IHookable> hookedTarget_;
    Ref<SceneObject> hookedTargetTransform_;
    Vec3 hookDestination_;
};

}  // namespace kova
