#pragma once

#include "engine/scene/Component.h"

namespace kova {

class LineRenderer;

/// A bolt that crackles along its object's forward axis. Both its lines must be in local space.
class LightningLine : public Component {
public:
    static void Describe(TypeBuilder<LightningLine>& type);

    Ref<LineRenderer> lightningLine;  ///< Its own object's, when not set.
    float lightningThickness = 1.5f;
    float random = 1;                     ///< How far its bends stray.
    float smoothness = 30;                ///< The length of one repeat of its texture.
    float meshDetailMultiplier = 0.025f;  ///< Bends to a unit of length.
    Ref<LineRenderer> lightningGlow;
    float defaultGlowThickness = 50;
    float glowThicknessExpansionRange = 30;
    Ref<SceneObject> endPoint;
    Ref<SceneObject> lightningHitEffect;
    Vec3 lightningHitEffectOffset{0, 0, -10};
    float defaultLightningLength = 100;  ///< Without an end point.

    void UpdateLightningLine();
    void SetEndPointPosition(Vec3 newPosition);

protected:
    void OnCreate() override;
    void OnActivated() override { UpdateLightningLine(); }
    void OnDeactivated() override;
    void Tick() override;

private:
    float AimAtEndPoint();
    void DrawBolt(float length, int stretches);
};

}  // namespace kova
