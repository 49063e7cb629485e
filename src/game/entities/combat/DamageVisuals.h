#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;
class MaterialSwitcher;

/// Makes a model's armour glow for as long as this object is active.
class GlowingArmorRenderer : public Component {
public:
    static void Describe(TypeBuilder<GlowingArmorRenderer>& type);

    Ref<SceneObject> targetModel;

    void SetIsGlowing(bool isGlowing);

protected:
    void OnActivated() override;
    void OnFirstFrame() override { SetIsGlowing(true); }
    void OnDeactivated() override { SetIsGlowing(false); }

private:
    std::vector<Ref<MaterialSwitcher>> armorRenderers_;
};

/// Hides more and more pieces of a barrier as its entity loses health. They never come back.
class GraduallyDestroyIndicator : public Component {
public:
    static void Describe(TypeBuilder<GraduallyDestroyIndicator>& type);

    std::vector<Ref<SceneObject>> barrierEffects;  ///< In the order they go.
    Ref<Entity> targetEntity;
    // Shares of health. Read the other way round, they are the shares of pieces hidden at those points.
    float firstThreshold = 0.7f;
    float secondThreshold = 0.5f;
    float thirdThreshold = 0.3f;

    void DisableIndicator(float share);

protected:
    void OnFirstFrame() override;
    virtual void ToggleIndicator();

private:
    float maxHp_ = 0;
};

}  // namespace kova
