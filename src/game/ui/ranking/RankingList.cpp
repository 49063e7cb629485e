/*
 * Fills the leaderboard with rows and can scroll to a given entry. Each row styles itself from two
 * templates, one for its rank and one for whether it is the current user's, and then fetches the
 * user's picture in a routine of its own. The texts therefore appear at once, with a placeholder
 * until a picture is there.
 */
#include "game/ui/ranking/RankingList.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace kova {

using Social = FacebookGameServicesManager;

KOVA_TYPE(RankingListItem::ItemTemplate_Rank) {
    KOVA_FIELDS(textColor, showTopRankGradient, topRankGradientColor, highlightColor);
}

KOVA_TYPE(RankingListItem::ItemTemplate_User) {
    KOVA_FIELDS(textColor, showCurrentUserScoreOutline, currentUserScoreOutlineColor);
}

KOVA_TYPE(RankingListItem, SelectableRow) {
    KOVA_FIELDS(textName, textScore, textRank, undefinedRankString, imagePicture, picturePlaceholderTexture,
                topRankGradient, currentUserScoreOutline, template_rank1, template_rank2, template_rank3,
                template_rankDefault, template_currentUser, template_userDefault);
}

void RankingListItem::Initialize(std::shared_ptr<ScoreInfo> scoreInfo) {
    scoreInfo_ = std::move(scoreInfo);
    UpdateContent();
    Start(LoadPicture());
}

void RankingListItem::OnActivated() {
    SelectableRow::OnActivated();
    // Activation can come before Initialize, when there is no entry to load for. A row still
    // without a picture tries again.
    if (scoreInfo_ && !pictureTexture_) Start(LoadPicture());
}

void RankingListItem::UpdateContent() {
    textName->SetText(scoreInfo_->userName);
    textScore->SetText(std::to_string(scoreInfo_->score));
    // A rank of 0 or less means no place is known.
    textRank->SetText(scoreInfo_->rank > 0 ? std::to_string(scoreInfo_->rank) : undefinedRankString);

    const ItemTemplate_Rank& rank = rankTemplate();
    topRankGradient->object().SetActive(rank.showTopRankGradient);
    topRankGradient->SetColor(rank.topRankGradientColor);
    selectionHighlight->SetColor(rank.highlightColor);

    belongsToCurrentUser_ = Social::IsCurrentUserScore(*scoreInfo_);
    const ItemTemplate_User& user = belongsToCurrentUser_ ? template_currentUser : template_userDefault;
    currentUserScoreOutline->object().SetActive(user.showCurrentUserScoreOutline);
    currentUserScoreOutline->SetColor(user.currentUserScoreOutlineColor);
    // The current user's text colour wins over the rank's, though the gradient and highlight still
    // follow the rank. A current user in first place keeps the template_rank1 gradient under their
    // own text colour.
    SetTextColor(belongsToCurrentUser_ ? user.textColor : rank.textColor);
}

const RankingListItem::ItemTemplate_Rank& RankingListItem::rankTemplate() const {
    switch (scoreInfo_->rank) {
        case 1: return template_rank1;
        case 2: return template_rank2;
        case 3: return template_rank3;
        default: return template_rankDefault;
    }
}

void RankingListItem::SetTextColor(Color color) {
    for (const Ref<Label>& text : {textName, textScore, textRank}) text->SetColor(color);
}

Routine RankingListItem::LoadPicture() {
    constexpr float kDelay = 1;  // The rows slide in first.
    ShowPicture(pictureTexture_);
    co_await Seconds(kDelay);

    if (const Asset<Texture> cached = Social::GetCachedUserPicture(scoreInfo_->userId)) co_return ShowPicture(cached);
    // The answer may arrive when the row is gone, so the callback tests its reference first.
    Social::LoadUserPicture(scoreInfo_->userId, [row = Ref(this)](Asset<Texture> picture) {
        if (row) row->OnPictureLoaded(picture);
    });
}

void RankingListItem::OnPictureLoaded(Asset<Texture> picture) {
    if (pictureTexture_) Social::DestroyCachedPictureTexture(pictureTexture_);
    ShowPicture(picture);
}

void RankingListItem::ShowPicture(Asset<Texture> picture) {
    // Stays null while the placeholder shows, which is how OnActivated knows that a picture is
    // still wanted.
    pictureTexture_ = picture;
    imagePicture->texture = picture ? picture : picturePlaceholderTexture;
}

KOVA_TYPE(RankingItemListController, RowColumn) { KOVA_FIELDS(maxItemCount, maxItemCountForTransition); }

void RankingItemListController::Initialize(std::vector<std::shared_ptr<ScoreInfo>> rows) {
    // Cuts this function's own copy, so the caller's list keeps its length.
    if (std::ssize(rows) > maxItemCount) rows.resize(maxItemCount);

    ClearListItems();
    for (const auto& row : rows) AddRow(row);
    TransitionListItems(maxItemCountForTransition);
    SelectListItem(0);
    Start(ResetScrollerAfterStep());
}

void RankingItemListController::ScrollToItem(const ScoreInfo& scoreInfo) {
    const int index = IndexOf(scoreInfo);
    // An entry cut off by maxItemCount has no row to scroll to.
    if (index < 0) return;

    // Otherwise a scroll still under way could carry the content off the row again.
    scroller->StopMovement();
    UIRect& content = *scroller->content;
    // Rows lie at negative heights below the content's top, so a row at y -300 needs the content
    // moved to 300.
    content.SetAnchoredPosition({content.anchoredPosition().x, -listItems()[index]->object().localPosition().y});
    // Near the end of the list that move would overshoot; the clamp brings the position back
    // between 0 and 1.
    scroller->SetVerticalPosition(Clamp01(scroller->verticalPosition()));
}

int RankingItemListController::IndexOf(const ScoreInfo& scoreInfo) const {
    // Compares addresses, so only the very object given to Initialize is found, not an equal copy.
    return IndexOfRow([&](const Ref<RankingListItem>& row) { return row->scoreInfo().get() == &scoreInfo; });
}

}  // namespace kova
