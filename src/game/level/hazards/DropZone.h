#pragma once

#include "engine/scene/Component.h"

namespace kova {

class PlayerEntity;
class Tween;

/// A zone in which things keep falling out of the sky round the last visible hero who came in.
class DropZone : public Component {
public:
    static void Describe(TypeBuilder<DropZone>& type);

    Ref<Collider> areaCollider;  ///< Drops land inside its bounds.
    float spawnRadius = 7;
    float spawnAngleRange = 180;  ///< To either side of where the hero faces.
    float spawnIntervalMin = 0.5f;
    float spawnIntervalMax = 1;
    float landedPositionY = 1;  ///< Above its own position.
    float descendHeight = 10;
    float descendDuration = 0.5f;

protected:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    void CountDownToNextDrop();  ///< Call it in every frame in which there is something to drop.
    virtual void SpawnObject(Vec3 landingPoint, Quat facing) = 0;
    Tween Descend(SceneObject& drop) const;  ///< Out of the sky, to where it stands now.

private:
    Vec3 PickLandingPoint() const;

    Ref<PlayerEntity> currentTarget_;
    float spawnCountdown_ = 0;
};

/// Drops bombs, or anything else that looks after itself.
class ObjectDropZone : public DropZone {
public:
    static void Describe(TypeBuilder<ObjectDropZone>& type);

    Ref<SceneObject> objectContainer;
    Ref<SceneObject> objectTemplate;
    bool isSpawning = true;

    void SpawnObject(Vec3 landingPoint, Quat facing) override;

protected:
    void Tick() override;
};

}  // namespace kova
