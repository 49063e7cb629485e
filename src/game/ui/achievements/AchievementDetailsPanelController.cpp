/*
 * Draws the details of one list row and claims its reward. Selecting a row stores it and redraws;
 * a claim is written to the save, then the reward panel is shown, and when that starts to close
 * both this panel and the row are drawn again. The save holds the claimed state, so each redraw
 * picks up the change without a copy kept here.
 */
#include "game/ui/achievements/AchievementDetailsPanelController.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/RewardManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/ui/achievements/AchievementList.h"
#include "game/ui/menus/RewardPanelController.h"

namespace kova {

KOVA_TYPE(AchievementDetailsPanelController, Component) {
    KOVA_FIELDS(textName, textReward, iconBadge, iconBadgeGlow, iconBadgeSpriteNormal, iconBadgeSpriteCompleted,
                buttonShare, buttonClaim, iconBadgeGlowTweenCurve, iconBadgeGlowTweenDuration,
                iconBadgeGlowFadeOutDuration, hiddenAchievementName);
    KOVA_METHODS(ClaimReward, Share);
}

void AchievementDetailsPanelController::OnCreate() {
    textName->SetText("");
    // Nothing is selected yet, so the badge and buttons stay hidden until UpdateDetails() has a
    // row to show.
    iconBadge->object().SetActive(false);
    buttonClaim->object().SetActive(false);
    if (buttonShare) buttonShare->object().SetActive(false);
}

void AchievementDetailsPanelController::UpdateDetails(AchievementListItem& row) {
    selectedAchievementListItem_ = row;
    UpdateDetails();
}

void AchievementDetailsPanelController::UpdateDetails() {
    const Ref<AchievementListItem> row = selectedAchievementListItem_;
    if (!row) return;

    const std::optional<Reward>& reward = row->achievementData().reward;
    // The name is read from the row's own label, so the row's content must be filled in before it
    // is shown here.
    textName->SetText(row->isRevealed() ? row->textName->text() : hiddenAchievementName);
    // An achievement without a reward shows the placeholder too, even when it is revealed.
    textReward->SetText(row->isRevealed() && reward ? RewardManager::GetRewardName(*reward) : hiddenAchievementName);

    iconBadge->object().SetActive(true);
    iconBadge->SetSprite(row->isCompleted() && row->isClaimed() ? iconBadgeSpriteCompleted : iconBadgeSpriteNormal);
    if (row->isClaimed()) {
        ShowIconBadgeGlow();
    } else {
        HideIconBadgeGlow();
    }
    if (buttonShare) buttonShare->object().SetActive(row->isCompleted());
    ToggleButtonClaim();
}

// Decides both whether the button shows and whether ClaimReward() goes ahead, so the two cannot
// disagree.
bool AchievementDetailsPanelController::CanClaimReward() const {
    const Ref<AchievementListItem> row = selectedAchievementListItem_;
    return row && row->isCompleted() && row->achievementData().reward && !row->isClaimed();
}

void AchievementDetailsPanelController::ToggleButtonClaim() { buttonClaim->object().SetActive(CanClaimReward()); }

void AchievementDetailsPanelController::ClaimReward() {
    // Checked again on the call itself, so a second call after the claim is saved does not show
    // the reward twice.
    if (!CanClaimReward()) return;

    const AchievementData& achievement = selectedAchievementListItem_->achievementData();
    GameDataManager::gameData()->ClaimAchievementReward(achievement.id);

    const Ref<RewardPanelController> panel = RewardPanelController::instance();
    // The redraw waits until the reward panel starts to close, so the badge changes as the player
    // comes back to it.
    panel->ViewStartClosingEvent.Subscribe(this, &AchievementDetailsPanelController::OnRewardPanelClosing);
    panel->Show(*achievement.reward);
}

void AchievementDetailsPanelController::OnRewardPanelClosing() {
    // The reward panel is shared and every claim subscribes anew; without this, later closings
    // would run the handler again for old claims.
    RewardPanelController::instance()->ViewStartClosingEvent.UnsubscribeAll(this);
    UpdateDetails();
    selectedAchievementListItem_->UpdateContent();
}

void AchievementDetailsPanelController::ShowIconBadgeGlow() {
    // The looped fade does not end by itself, so earlier tweens are stopped before another starts
    // on the same image.
    Tween::KillAll(iconBadgeGlow);
    iconBadgeGlow->object().SetActive(true);
    Tween::Fade(iconBadgeGlow, 1, iconBadgeGlowTweenDuration)
        .From(0)
        .Eased(iconBadgeGlowTweenCurve)
        .Looped(Tween::kForever);
}

void AchievementDetailsPanelController::HideIconBadgeGlow() {
    Tween::KillAll(iconBadgeGlow);
    // The glow is switched off only after fading out, or it would vanish at once.
    Tween::Fade(iconBadgeGlow, 0, iconBadgeGlowFadeOutDuration).OnComplete(this, [this] {
        iconBadgeGlow->object().SetActive(false);
    });
}

}  // namespace kova
