#pragma once

#include "game/framework/Singleton.h"

namespace kova {

enum class GameState;

/// The one place where gameplay reads the player's controls. It shows the pad only while the level is being played.
class GameInput : public Singleton<GameInput> {
public:
    static void Describe(TypeBuilder<GameInput>& type);

    bool enableInput = true;  ///< Scripts switch it off while they hold the controls.
    bool flipMovementAxisX = false;

    /// All controllers share the one stick.
    Vec2 GetMovementInputAxis(std::string_view controllerId = {}) const;
    Vec2 GetActionButtonInputAxis(std::string_view horizontalAxisName, std::string_view verticalAxisName) const;
    Vec2 GetPrimaryActionButtonInputAxis() const;  ///< How far the primary button is dragged, for aiming.

    bool GetButtonDown(std::string_view buttonName, std::string_view controllerId = {}) const;
    bool GetButton(std::string_view buttonName, std::string_view controllerId = {}) const;  ///< After its first frame.
    bool GetButtonUp(std::string_view buttonName, std::string_view controllerId = {}) const;

    /// A unit direction on the ground, or zero: up on the stick is away from the camera.
    static Vec3 ConvertInputDirectionToWorldDirectionInView(Vec2 inputDirection, const Ref<SceneObject>& camera);

    void ToggleVirtualPad(bool active);

protected:
    void OnFirstFrame() override;

private:
    void OnGamePaused(bool isPaused);
    void OnGameStateChanged(GameState gameState);
};

}  // namespace kova
