/*
 * Shows one leaderboard entry and lets the player send its score to friends. The panel starts
 * blank with sharing hidden until UpdateDetails supplies an entry, which ShareScoreButton reads
 * from the panel when pressed.
 */
#include "game/ui/ranking/RankingDetailsPanelController.h"

#include "engine/core/Text.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/services/social/FacebookGameServicesManager.h"

namespace kova {

KOVA_TYPE(RankingDetailsPanelController, UIViewController) { KOVA_FIELDS(textName, textScore, textRank, buttonShare); }

void RankingDetailsPanelController::OnCreate() {
    UIViewController::OnCreate();
    for (const Ref<Label>& text : {textName, textScore, textRank}) text->SetText("");
    buttonShare->object().SetActive(false);
}

// Needs a non-null entry, as its fields are read without a test. It can be called again to replace
// the entry shown.
void RankingDetailsPanelController::UpdateDetails(std::shared_ptr<ScoreInfo> scoreInfo) {
    scoreInfo_ = std::move(scoreInfo);
    textName->SetText(scoreInfo_->userName);
    textScore->SetText(std::to_string(scoreInfo_->score));
    textRank->SetText(Format(LocalizationManager::Localize("No. {0}"), scoreInfo_->rank));
    buttonShare->object().SetActive(true);
}

KOVA_TYPE(ShareScoreButton, Component) { KOVA_FIELDS(messageFormat, title, rankingDetailsPanelController, button); }

void ShareScoreButton::OnCreate() { button->onClick.Subscribe(this, &ShareScoreButton::Share); }

void ShareScoreButton::Share() {
    const std::shared_ptr<ScoreInfo>& row = rankingDetailsPanelController->scoreInfo();
    // No entry has been supplied yet, so there is no score to send.
    if (!row) return;
    // The text is localised before the score goes in, because the key contains the placeholder,
    // not the number.
    FacebookGameServicesManager::SendAppRequest(Format(LocalizationManager::Localize(messageFormat), row->score),
                                                LocalizationManager::Localize(title));
}

}  // namespace kova
