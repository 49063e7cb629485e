#pragma once

#include "engine/scene/Component.h"

namespace kova {

class PlayerEntity;

/// Makes the selected player run along a course by itself; the stick only steers it sideways. It has no end of its
/// own: the script that starts it must give the character its input back.
class PlayerRunnerController : public Component {
public:
    static void Describe(TypeBuilder<PlayerRunnerController>& type);

    Vec3 runDirection = kForward;  ///< Horizontal, and of unit length.
    float speedMultiplier = 1;
    bool attachToTargetPlayer = true;  ///< Turning points and the camera look for it under the character.
    bool initOnStart = true;
    Ref<PlayerEntity> targetPlayer;

    void Initialize();

protected:
    void OnFirstFrame() override;
    void Tick() override;
};

/// A corner of a runner's course.
class PlayerRunnerTurningPoint : public Component {
public:
    static void Describe(TypeBuilder<PlayerRunnerTurningPoint>& type);

    Vec3 runDirection = kForward;
    bool deactivateOnTriggered = true;

protected:
    void OnZoneEnter(Collider& other) override;
};

}  // namespace kova
