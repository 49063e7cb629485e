/*
 * Drives four banners: a throbbing warning, a found reward, an unlocked gadget and the intro of an
 * arena round. The last three fill in their texts and icons first and then open through the base
 * Show, so that they appear with the new content. The warning has no content to set; its fade
 * starts in ActivateView and ends in DeactivateView.
 */
#include "game/ui/hud/Banners.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/design/RewardManager.h"
#include "game/data/design/UpgradeItemInfoManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/modes/arena/ArenaLevelManager.h"

namespace kova {

KOVA_TYPE(WarningViewController, UIViewController) { KOVA_FIELDS(background, fadeDuration); }

void WarningViewController::ActivateView() {
    UIViewController::ActivateView();
    // Has to come before the colour is read. If a throb were still running, its half-faded colour
    // would be recorded as the original, and the background would never get its full alpha back.
    StopThrobbing();
    originalBackgroundColor_ = background->color();
    fade_ = Tween::Fade(background, 0, fadeDuration).Looped(Tween::kForever, LoopStyle::BackAndForth);
}

void WarningViewController::DeactivateView() {
    UIViewController::DeactivateView();
    StopThrobbing();
}

void WarningViewController::StopThrobbing() {
    // On the first activation no original colour has been recorded yet, so there is nothing to
    // restore.
    if (!fade_) return;
    fade_.Kill();
    background->SetColor(originalBackgroundColor_);
}

KOVA_TYPE(ItemRewardHUDPanel, UIViewController) { KOVA_FIELDS(textReward, foundHint, bankedHint); }

void ItemRewardHUDPanel::Show(const Reward& reward) {
    textReward->SetText(RewardManager::GetRewardName(reward));
    // A panel without a bankedHint treats currency like any other reward and shows foundHint.
    const bool isBanked = reward.type == RewardType::Currency && bankedHint;
    if (foundHint) foundHint->SetActive(!isBanked);
    if (bankedHint) bankedHint->SetActive(isBanked);
    Show();
}

// The routine that would have closed it ends with its object.
void ItemRewardHUDPanel::OnDeactivated() {
    if (viewState() != ViewState::Closed) CloseImmediately();
}

KOVA_TYPE(GadgetUnlockViewController, UIViewController) {
    KOVA_FIELDS(textGadgetName, imageGadgetIcon, textGadgetDescription);
}

void GadgetUnlockViewController::Show(GadgetId gadgetId) {
    gadgetId_ = gadgetId;
    const GadgetInfo* info = GadgetInfoManager::GetGadgetInfo(gadgetId);
    textGadgetName->SetText(info ? LocalizationManager::Localize(info->name) : "");
    imageGadgetIcon->SetSprite(GadgetInfoManager::LoadGadgetIcon(gadgetId));
    if (textGadgetDescription) {
        // The upgrade is looked up by the name of the gadget's enum value, so renaming that value
        // also changes which upgrade is found.
        const auto upgrade = UpgradeItemInfoManager::LoadUpgradeItemInfo(EnumName(gadgetId));
        textGadgetDescription->SetText(upgrade ? upgrade->GetDescription(1) : "");
    }
    Show();
}

KOVA_TYPE(ArenaRoundIntroPanelController, UIViewController) { KOVA_FIELDS(textRound, textRoundFormat); }

void ArenaRoundIntroPanelController::Show() {
    // The index counts from 0, so index 0 is announced as round 1.
    const int round = ArenaLevelManager::instance()->currentRoundIndex() + 1;
    textRound->SetText(Format(LocalizationManager::Localize(textRoundFormat), round));
    // The base has to be named, as a plain Show() would call this method again without end.
    UIViewController::Show();
}

}  // namespace kova
