#pragma once

#include "engine/scene/Component.h"

namespace kova {

class EntityCharacterController;

/// Holds a character still and slows his turning while he aims. It sits on the character, because a weapon and a gadget
/// may aim at once, and the second must not take the slowed turning for his own.
class AimStance : public Component {
public:
    static void Hold(EntityCharacterController& character, float faceRotationSpeed);
    static void Release(EntityCharacterController& character);  ///< Gives back movement and his own turning speed.

    /// Eases the camera towards a point ahead of the character, in real time. Call it every frame.
    static void LookAhead(float distance, float speed);
    static void StopLookingAhead();

private:
    std::optional<float> originalPlayerFaceRotationSpeed_;
};

}  // namespace kova
