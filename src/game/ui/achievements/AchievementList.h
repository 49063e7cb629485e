/*
 * Declares a row for one achievement and the selectable list that makes such rows. The list keeps
 * the achievement data and can either rebuild its rows from it or refresh the content of those it
 * has.
 */
#pragma once

#include "game/data/achievements/AchievementData.h"
#include "game/ui/lists/SelectableList.h"

namespace kova {

class Label;

/// One achievement, with its progress or how it ended.
class AchievementListItem : public SelectableRow {
public:
    static void Describe(TypeBuilder<AchievementListItem>& type);

    Ref<Image> icon;
    Ref<Label> textName;
    Ref<Label> textDescription;
    Ref<Label> textProgress;
    Ref<SceneObject> iconCompleted;
    Ref<SceneObject> iconClaimed;
    Ref<SceneObject> normalContent;
    Ref<SceneObject> hiddenContent;

    // Valid only after Initialize(), which sets the pointer.
    const AchievementData& achievementData() const { return *achievementData_; }
    bool isCompleted() const { return isCompleted_; }  ///< By the social network's record, when the row was made.
    bool isRevealed() const { return isRevealed_; }
    // Asks the save on each call, so UpdateContent() after a claim shows the new state.
    bool isClaimed() const;

    void Initialize(std::shared_ptr<AchievementData> achievementData);
    void UpdateContent() override;

private:
    std::shared_ptr<AchievementData> achievementData_;
    bool isCompleted_ = false;
    bool isRevealed_ = false;
};

class AchievementItemListController : public SelectableList<AchievementListItem> {
public:
    void Initialize(std::vector<std::shared_ptr<AchievementData>> achievementDataList);
    // Rows keep the completed and revealed states they were made with; only Initialize() reads
    // those again.
    void UpdateList() { UpdateListItemsContent(); }

private:
    void GenerateListItems();

    std::vector<std::shared_ptr<AchievementData>> achievementDataList_;
};

}  // namespace kova
