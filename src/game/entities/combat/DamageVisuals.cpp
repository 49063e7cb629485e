/*
 * Shows an entity's state on its model: one component switches armour materials with its own
 * activation, the other hides barrier pieces after each hurt.
 */
#include "game/entities/combat/DamageVisuals.h"

#include "game/entities/Entity.h"
#include "game/framework/effects/MaterialEffects.h"

namespace kova {

KOVA_TYPE(GlowingArmorRenderer, Component) {
    KOVA_FIELDS(targetModel);
    KOVA_METHODS(SetIsGlowing);
}

void GlowingArmorRenderer::OnActivated() {
    // The first activation only collects the switchers and leaves the glow to `OnFirstFrame`;
    // later ones find the list filled and switch it on here.
    if (!armorRenderers_.empty()) return SetIsGlowing(true);
    armorRenderers_ = targetModel->GetAllInChildren<MaterialSwitcher>();
}

void GlowingArmorRenderer::SetIsGlowing(bool isGlowing) {
    for (const Ref<MaterialSwitcher>& switcher : armorRenderers_) {
        if (switcher) switcher->SetSwitchMaterial(isGlowing);
    }
}

KOVA_TYPE(GraduallyDestroyIndicator, Component) {
    KOVA_FIELDS(barrierEffects, targetEntity, firstThreshold, secondThreshold, thirdThreshold);
    KOVA_METHODS(DisableIndicator);
}

void GraduallyDestroyIndicator::OnFirstFrame() {
    maxHp_ = float(targetEntity->hpMax);
    targetEntity->HurtEvent.Subscribe(this, &GraduallyDestroyIndicator::ToggleIndicator);
}

void GraduallyDestroyIndicator::ToggleIndicator() {
    const float health = float(targetEntity->hp()) / maxHp_;
    // The lowest threshold is tested first, since low health passes all three tests. With the
    // defaults and 10 pieces, health at 0.6 hides 3, at 0.4 hides 5 and at 0.2 hides 7.
    if (health <= thirdThreshold) return DisableIndicator(firstThreshold);
    if (health <= secondThreshold) return DisableIndicator(secondThreshold);
    if (health <= firstThreshold) return DisableIndicator(thirdThreshold);
}

void GraduallyDestroyIndicator::DisableIndicator(float share) {
    const int count = RoundToInt(float(barrierEffects.size()) * Clamp01(share));
    for (const Ref<SceneObject>& piece : barrierEffects | std::views::take(count)) piece->SetActive(false);
}

}  // namespace kova
