/*
 * Declares a leaderboard's rows and the list that holds them. The list is handed a vector of
 * shared ScoreInfo, and each row keeps one of them together with a flag for the current user's
 * own. A row's colours come from templates: one of four for the rank, then one of two for whose
 * score it is. Code that holds a ScoreInfo can select or scroll to its row, because IndexOf()
 * turns the score into a row number.
 */
#pragma once

#include "game/services/social/FacebookGameServicesManager.h"
#include "game/ui/lists/SelectableList.h"

namespace kova {

class Label;
class TextureImage;

/// One player's rank, picture, name and score.
class RankingListItem : public SelectableRow {
public:
    struct ItemTemplate_Rank {
        static void Describe(TypeBuilder<ItemTemplate_Rank>& type);

        Color textColor;
        bool showTopRankGradient = false;
        Color topRankGradientColor;
        Color highlightColor;
    };

    struct ItemTemplate_User {
        static void Describe(TypeBuilder<ItemTemplate_User>& type);

        Color textColor;
        bool showCurrentUserScoreOutline = false;
        Color currentUserScoreOutlineColor;
    };

    static void Describe(TypeBuilder<RankingListItem>& type);

    Ref<Label> textName;
    Ref<Label> textScore;
    Ref<Label> textRank;
    std::string undefinedRankString = "-";
    Ref<TextureImage> imagePicture;
    Asset<Texture> picturePlaceholderTexture;
    Ref<Image> topRankGradient;
    Ref<Image> currentUserScoreOutline;
    ItemTemplate_Rank template_rank1;
    ItemTemplate_Rank template_rank2;
    ItemTemplate_Rank template_rank3;
    ItemTemplate_Rank template_rankDefault;
    ItemTemplate_User template_currentUser;  ///< Goes over the rank's look.
    ItemTemplate_User template_userDefault;  ///< Gives everybody else their outline, or none.

    // Refers to the row's own pointer; copy it to keep the score beyond the row's life.
    const std::shared_ptr<ScoreInfo>& scoreInfo() const { return scoreInfo_; }
    bool belongsToCurrentUser() const { return belongsToCurrentUser_; }

    void Initialize(std::shared_ptr<ScoreInfo> scoreInfo);
    void UpdateContent() override;

    void OnActivated() override;

private:
    const ItemTemplate_Rank& rankTemplate() const;
    void SetTextColor(Color color);
    Routine LoadPicture();
    void OnPictureLoaded(Asset<Texture> picture);
    void ShowPicture(Asset<Texture> picture);

    std::shared_ptr<ScoreInfo> scoreInfo_;
    bool belongsToCurrentUser_ = false;
    Asset<Texture> pictureTexture_;
};

class RankingItemListController : public SelectableList<RankingListItem> {
public:
    static void Describe(TypeBuilder<RankingItemListController>& type);

    int maxItemCount = 30;
    int maxItemCountForTransition = 10;

    void Initialize(std::vector<std::shared_ptr<ScoreInfo>> rows);
    void UpdateList() { UpdateListItemsContent(); }

    /// Both do nothing for a score that is not listed.
    void SelectListItem(const ScoreInfo& scoreInfo) { SelectListItem(IndexOf(scoreInfo)); }
    void ScrollToItem(const ScoreInfo& scoreInfo);
    using SelectableList::SelectListItem;

private:
    // SelectListItem() passes this result on to its index form. That form is inherited, and the
    // using-declaration above keeps it visible; without it the ScoreInfo overload would hide it.
    int IndexOf(const ScoreInfo& scoreInfo) const;
};

}  // namespace kova
