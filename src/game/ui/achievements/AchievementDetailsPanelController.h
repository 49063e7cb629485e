/*
 * Declares a panel that remembers the selected list row and draws itself from it. The overload
 * that takes a row changes the selection; the one without redraws the current row after its state
 * has changed.
 */
#pragma once

#include "engine/scene/Component.h"

namespace kova {

class AchievementListItem;
class Button;
class Image;
class Label;
class Sprite;

/// The selected achievement's trophy, and the button that claims its reward.
class AchievementDetailsPanelController : public Component {
public:
    static void Describe(TypeBuilder<AchievementDetailsPanelController>& type);

    Ref<Label> textName;
    Ref<Label> textReward;
    Ref<Image> iconBadge;
    Ref<Image> iconBadgeGlow;
    Asset<Sprite> iconBadgeSpriteNormal;
    Asset<Sprite> iconBadgeSpriteCompleted;
    Ref<Button> buttonShare;  ///< Optional.
    Ref<Button> buttonClaim;
    // Rises from half to full and falls back, so each loop ends at the strength where the next
    // begins and the glow pulses without a jump.
    Curve iconBadgeGlowTweenCurve{{{0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
    float iconBadgeGlowTweenDuration = 0.5f;
    float iconBadgeGlowFadeOutDuration = 0.3f;
    std::string hiddenAchievementName = "?";

    void UpdateDetails(AchievementListItem& row);
    void UpdateDetails();
    bool CanClaimReward() const;
    void ClaimReward();
    void Share() {}  ///< Completing an achievement has posted it already.

    void OnCreate() override;

private:
    void ToggleButtonClaim();
    void OnRewardPanelClosing();
    void ShowIconBadgeGlow();
    void HideIconBadgeGlow();

    // Null until a row is first selected, and UpdateDetails() then leaves the panel as it is.
    Ref<AchievementListItem> selectedAchievementListItem_;
};

}  // namespace kova
