#pragma once

#include "engine/scene/Component.h"

namespace kova {

class AudioSource;

/// A spot on the ground that the joystick steers within a ring around where it appeared.
class AimingCircle : public Component {
public:
    static void Describe(TypeBuilder<AimingCircle>& type);

    LayerMask platformLayers = LayerMask::All();
    LayerMask obstacleLayers = LayerMask::All();   ///< These make the spot invalid.
    LayerMask companionLayers = LayerMask::All();  ///< These end the circle when they arrive.
    float groundCheckDistance = 1;
    bool isActivated = false;  ///< It is being steered.
    float minAimDistance = 5;
    float maxAimDistance = 20;
    float movementSpeed = 10;
    Ref<AudioSource> aimingAudio;
    float circleTweenScale = 2;
    float circleTweenDuration = 0.3f;
    Vec3 heightOffset;  ///< Keep it lower than `groundCheckDistance`, and above 0.
    Ref<SceneObject> aimingEffect;
    Ref<SceneObject> secondEffect;  ///< Hidden once the aim is locked.
    Ref<SceneObject> barWaveEffect;

    bool isGrounded() const { return isGrounded_; }

    void Initialize(Vec3 aimDirection);
    /// One that is still steered vanishes; one that was launched at locks, and lingers.
    void Deactivate();

    void LateTick() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    void SetIsGrounded(bool isGrounded);
    void Steer();
    void CheckGround();

    Vec3 ownerPosition_;
    bool hasObstacle_ = false;
    bool isGrounded_ = false;
};

}  // namespace kova
