#pragma once

#include "engine/scene/Component.h"

namespace kova {

class EntityCharacterController;

/// Holds a character still and slows his turning while he aims, and remembers what to give back.
class AimStance {
public:
    /// Notes the character's turning speed, for `Release`.
    void Prepare(EntityCharacterController& character);
    void Hold(EntityCharacterController& character, float faceRotationSpeed) const;
    /// Gives back movement and the noted turning speed.
    void Release(EntityCharacterController& character);

    /// Eases the camera towards a point ahead of the character, in real time. Call it every frame.
    static void LookAhead(float distance, float speed);
    static void StopLookingAhead();

private:
    std::optional<float> originalPlayerFaceRotationSpeed_;
};

}  // namespace kova
