#pragma once

#include "engine/render/Renderer.h"

namespace kova {

class GenericEnemy;

/// Paints what an enemy watches on the floor, at its own object's height. The shape comes from the enemy's own senses,
/// and stops where its sight does. Once there is a target it flares and fades, to keep fights uncluttered.
class VisionCone : public Renderer {
public:
    static void Describe(TypeBuilder<VisionCone>& type);

    Ref<GenericEnemy> enemy;
    Color calmColor = Color::Hex(0xFFA02E, 0.3f);
    Color alarmedColor = Color::Hex(0xFF2E2E, 0.55f);
    float fadeDuration = 0.5f;

    Bounds bounds() const override;
    void Animate() override;
    void Draw(DrawList& list) const override;

private:
    float range() const;
    float ReachAlong(Vec3 direction) const;

    float opacity_ = 1;
};

}  // namespace kova
