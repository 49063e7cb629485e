/*
 * Binds one portrait panel to a squad member and polls that member each tick for health, energy
 * and the low-health warning. Initialize may be called again to hand the panel to another member,
 * which also resizes the health row.
 */
#include "game/ui/hud/PlayerStatsPanelController.h"

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/widgets/ButtonKeyBinding.h"
#include "game/ui/hud/Meters.h"
#include "game/ui/pad/PadKeys.h"

namespace kova {

KOVA_TYPE(PlayerStatsPanelController, Component) {
    KOVA_FIELDS(button, iconPlayer, hpMeter, sliderEnergy, keyHint, lowHpWarning, lowHp);
}

void PlayerStatsPanelController::Initialize(Ref<PlayerEntity> playerEntity) {
    playerEntity_ = playerEntity;
    hpMeter->SetMaxValue(playerEntity->hpMax);
    hpMeter->SetValue(playerEntity->hp());

    const Asset<Sprite> portrait = playerEntity->useCustomCharacterIcon
                                       ? playerEntity->customCharacterIconSprite
                                       : PlayerInfoManager::LoadPlayerIcon(playerEntity->characterId);
    // Without a portrait the previous picture stays.
    if (portrait) iconPlayer->SetSprite(portrait);
}

void PlayerStatsPanelController::AssignKey(int memberIndex) {
    constexpr std::array kKeys = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    // A panel without a hint gets no key binding either, nor does a fifth member.
    if (!keyHint || memberIndex >= std::ssize(kKeys)) return;

    button->object().GetOrAdd<ButtonKeyBinding>()->key = kKeys[memberIndex];
    keyHint->Show(std::to_string(memberIndex + 1));
}

void PlayerStatsPanelController::Tick() {
    if (!playerEntity_) return;
    hpMeter->SetValue(playerEntity_->hp());
    sliderEnergy->SetValue(playerEntity_->energy() / playerEntity_->energyMax);

    // With the default of 2, hit points of 1 and 2 warn; 0 does not, as the member has already
    // fallen.
    const bool isInDanger = playerEntity_->hp() > 0 && playerEntity_->hp() <= lowHp;
    if (lowHpWarning && lowHpWarning->isActive() != isInDanger) lowHpWarning->SetActive(isInDanger);
}

}  // namespace kova
