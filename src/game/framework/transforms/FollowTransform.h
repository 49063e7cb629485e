#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Keeps its object at another's pose without being its child.
class FollowTransform : public Component {
public:
    enum class UpdateType { Normal, Late };

    static void Describe(TypeBuilder<FollowTransform>& type);

    Ref<SceneObject> target;
    bool followPositionX = true;
    bool followPositionY = true;
    bool followPositionZ = true;
    bool offsetPositionRelativeToTarget = true;
    Vec3 positionOffset;  ///< Added on every axis, so along one that isn't followed it makes the object drift.
    bool followRotation = true;
    Vec3 rotationOffset;
    UpdateType updateType = UpdateType::Normal;

    void UpdateTransform();

private:
    void Tick() override;
    void LateTick() override;
};

}  // namespace kova
