/*
 * Redraws a jagged bolt with new random bends on each tick in which its line is visible. An update
 * first settles the length, turning the line towards the end point if there is one, then sets the
 * widths and lays the points along local forward. Moving the end point doesn't redraw anything by
 * itself; the next update picks it up.
 */
#include "game/level/hazards/LightningLine.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/effects/LineRenderer.h"

namespace kova {

KOVA_TYPE(LightningLine, Component) {
    KOVA_FIELDS(lightningLine, lightningThickness, random, smoothness, meshDetailMultiplier, lightningGlow,
                defaultGlowThickness, glowThicknessExpansionRange, endPoint, lightningHitEffect,
                lightningHitEffectOffset, defaultLightningLength);
}

void LightningLine::OnCreate() {
    if (!lightningLine) lightningLine = Get<LineRenderer>();
}

void LightningLine::OnDeactivated() {
    // Activation doesn't show the effect again; that takes a call to SetEndPointPosition.
    if (lightningHitEffect) lightningHitEffect->SetActive(false);
}

void LightningLine::Tick() {
    if (lightningLine->isVisible()) UpdateLightningLine();
}

void LightningLine::UpdateLightningLine() {
    const float length = endPoint ? AimAtEndPoint() : defaultLightningLength;
    const float flicker = Random::Range(-glowThicknessExpansionRange, glowThicknessExpansionRange);
    lightningLine->SetWidth(lightningThickness);
    lightningGlow->SetWidth(defaultGlowThickness + flicker);

    const int stretches = RoundToInt(length * meshDetailMultiplier);
    // A length of 120 at 0.025 gives 3 stretches, with bends at 40 and 80. A bolt too short for
    // one stretch keeps its former points.
    if (stretches > 0) DrawBolt(length, stretches);
}

float LightningLine::AimAtEndPoint() {
    const Vec3 end = endPoint->position();
    // The points are local, so turning the object is what makes them lead to the end point;
    // DrawBolt needs just the length.
    lightningLine->object().LookAt(end);
    return Distance(lightningLine->position(), end);
}

void LightningLine::DrawBolt(float length, int stretches) {
    std::vector<Vec3>& points = lightningLine->points;
    points = {kZero};
    for (int i = 1; i < stretches; ++i) {
        const float along = length * float(i) / float(stretches);
        points.push_back({Random::Range(-random, random), Random::Range(-random, random), along});
    }
    points.push_back(kForward * length);
    // The glow runs straight between the two ends and ignores the bends.
    lightningGlow->points = {kZero, points.back()};

    // Bolts without a texture keep their shared material, and so their shared draw call.
    if (const Asset<Material> shared = lightningLine->sharedMaterial(); !shared || !shared->texture) return;
    const Asset<Material> material = lightningLine->material();
    material->textureOffset.x = Random::Value();
    // Keeps the texture's scale constant as the bolt stretches: a length of 60 with a smoothness
    // of 30 shows it twice.
    material->textureScale.x = length / smoothness;
}

void LightningLine::SetEndPointPosition(Vec3 newPosition) {
    endPoint->SetPosition(newPosition);
    if (!lightningHitEffect) return;

    lightningHitEffect->SetActive(true);
    lightningHitEffect->SetPosition(newPosition + lightningHitEffectOffset);
}

}  // namespace kova
