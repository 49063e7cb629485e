#pragma once

#include <limits>

#include "engine/scene/Component.h"

namespace kova {

class CameraShakeBehaviour;
class CollisionMessageRelay;
class Entity;
class RigidBody;
class SlidingJoint;

/// A ram that shoots out along its local X axis at a hero it can see, and crushes whoever it cannot push away.
class CrushingWall : public Component {
public:
    static void Describe(TypeBuilder<CrushingWall>& type);

    Event<> TriggerOpenEvent;
    Event<> TriggerCloseEvent;

    Ref<SceneObject> headingPivot;  ///< Faces as the head does.
    Ref<RigidBody> head;
    Ref<SceneObject> body;  ///< A unit long, and stretched to follow the head.
    Ref<Collider> headCollider;
    Ref<Collider> bodyCollider;
    Ref<SceneObject> targetDetector;  ///< A unit long, and stretched over the head's travel.
    Ref<CollisionMessageRelay> targetDetectorCollisionRelay;
    Ref<CollisionMessageRelay> headCollisionRelay;
    Ref<SceneObject> anchor;
    Ref<SlidingJoint> joint;
    float headPositionMin = 1;
    float headPositionMax = 3;
    float bodyLenghtOffset = 0;
    float closedDistanceOffset = 0.05f;
    float movementForce = 1000;
    int damage = 1;  ///< A hero with more hit points than this loses them and respawns; anyone else dies.
    float damageForce = 100;
    float delayToOpenAfterClosed = 3;
    float collisionStayDurationForCrushing = 0.01f;
    Ref<CameraShakeBehaviour> collisionShaker;
    /// Seconds for which a ram that is back open ignores a hero who comes into its sight, so that one who waited for
    /// it can cross. None by default: it wakes again at once.
    float restAfterOpened = 0;

    bool isClosing() const { return isClosing_; }
    void SetIsClosing(bool isClosing);  ///< Without telling anyone.
    bool isFlipped() const { return object().localScale().x < 0; }
    bool isOpened() const;
    bool isClosed() const;
    bool isResting() const { return !isClosing_ && openedFor_ >= 0 && openedFor_ < restAfterOpened; }
    Vec3 headingDirection() const { return headingPivot->forward(); }

    void TriggerClose();
    void TriggerOpen();

protected:
    void OnActivated() override;
    void OnFirstFrame() override;
    void PhysicsTick() override;
    void Tick() override;
    void LateTick() override;

private:
    float headPosition() const;

    void LayOutTrack();
    void OnTargetDetected(CollisionMessageRelay& sender, Collider& other);
    void OnHeadContact(CollisionMessageRelay& sender, const Contact& contact);
    void OnHeadContactEnd(CollisionMessageRelay& sender, const Contact& contact);
    void TryCrushDetectedEntities();
    void Crush(Entity& entity) const;

    bool isClosing_ = false;
    float elapsedClosedTime_ = 0;  ///< Shut, or held short of it.
    float lastHeadPosition_ = 0;
    std::vector<Ref<Entity>> detectedEntities_;
    float lastCollisionStayHeadPositionX_ = 0;
    float elapsedCollisonStayTime_ = 0;
    /// Since it was last all the way back; below zero from its first move until then.
    float openedFor_ = std::numeric_limits<float>::infinity();
};

/// Two facing rams that close and open together.
class CrushingWallsPair : public Component {
public:
    static void Describe(TypeBuilder<CrushingWallsPair>& type);

    int width = 6;
    float gapBetweenWalls = 0.2f;
    Ref<CrushingWall> wallLeft;
    Ref<CrushingWall> wallRight;

    void SyncWallState(const CrushingWall& wall);
    void OnWidthChanged();  ///< Lays its parts out.

protected:
    void OnFirstFrame() override;
};

/// A lamp on a ram's housing, so that its rhythm reads from where a hero waits: `shutLamp` from the moment it starts to
/// close until its head is all the way back, then `clearLamp` while it rests, and `readyLamp` once it would wake again.
/// Without a `readyLamp`, `clearLamp` stays lit for as long as it stands open.
class CrushingWallLamp : public Component {
public:
    static void Describe(TypeBuilder<CrushingWallLamp>& type);

    Ref<CrushingWall> wall;
    Ref<SceneObject> clearLamp;
    Ref<SceneObject> shutLamp;
    Ref<SceneObject> readyLamp;

protected:
    void LateTick() override;
};

/// Its entity is neither pushed nor crushed.
class CrushingWallProtector : public Component {};

}  // namespace kova
