/*
 * Mirrors the heat of the selected player's projectile weapon on an action button. Activation
 * looks the weapon up and keeps it, and each tick copies its heat to the label, the meter and the
 * overlay.
 */
#include "game/ui/pad/ActionButton_ProjectileWeapon.h"

#include "engine/ui/Image.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/gadgets/weapons/EntityWeapon_ProjectileWeapon.h"

namespace kova {

KOVA_TYPE(ActionButton_ProjectileWeapon, Component) { KOVA_FIELDS(labelOverheat, heatMeter, heatOverlay); }

void ActionButton_ProjectileWeapon::OnActivated() {
    const Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer();
    if (const auto equipped = player ? player->actionController->equippedWeapon : nullptr)
        weapon_ = equipped.As<EntityWeapon_ProjectileWeapon>();
}

void ActionButton_ProjectileWeapon::Tick() {
    if (!weapon_) return;

    const float heat = weapon_->heatAmount();
    labelOverheat->SetActive(weapon_->isOverheat());
    // At zero heat both images are switched off; at 0.4 the meter is 0.4 full and the overlay's
    // alpha is 0.4.
    heatMeter->object().SetActive(heat > 0);
    heatMeter->SetFillAmount(heat);
    heatOverlay->object().SetActive(heat > 0);
    heatOverlay->SetAlpha(heat);
}

}  // namespace kova
