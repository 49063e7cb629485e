#pragma once

#include "engine/scene/Component.h"
#include "game/data/design/RankedMissionInfoManager.h"

namespace kova {

class Button;
class Image;
class Label;

/// The arrows and label that choose a rank. They cycle, and do nothing while no rank is loaded.
class RankedMissionRankingController : public Component {
public:
    static void Describe(TypeBuilder<RankedMissionRankingController>& type);

    Event<int> RankSelectedEvent;

    Ref<SceneObject> previousButton;
    Ref<SceneObject> nextButton;
    Ref<Label> rankLabelText;
    std::string rankLabelFormat = "RANK {0}";  ///< A text, or its key in the localisation table.
    int startingRank = 1;

    int selectedIndex() const { return selectedIndex_; }
    int rankCount() const { return int(rankedMissionsByRankingInfo_.size()); }

    void Initialize(RankedMissionLevelInfo& levelInfo);
    void SelectRank(int rank);
    void SelectNextRank();
    void SelectPreviousRank();

private:
    std::vector<std::shared_ptr<RankedMissionsByRanking>> rankedMissionsByRankingInfo_;
    int selectedIndex_ = 0;
};

/// The pictures of the characters that may play the chosen mission. The ranked view only shows them.
class RankedMissionCharacterSelectionPanelController : public Component {
public:
    static void Describe(TypeBuilder<RankedMissionCharacterSelectionPanelController>& type);

    Ref<Image> imageSelection;
    Ref<SceneObject> buttonPrevious;
    Ref<SceneObject> buttonNext;

    const std::vector<CharacterId>& selectableCharacterIds() const { return selectableCharacterIds_; }
    /// `Undefined` while there is none to show.
    CharacterId selectedCharacterId() const;

    void Initialize(const std::shared_ptr<RankedMissionInfo>& missionInfo);
    void SelectCharacter(int index);
    void SelectNextCharacter();
    void SelectPreviousCharacter();

private:
    std::shared_ptr<RankedMissionInfo> missionInfo_;
    std::vector<CharacterId> selectableCharacterIds_;
    int selectedIndex_ = 0;
};

/// What the chosen mission gives: large icons with amounts, or a list of names.
class RankedMissionRewardPanelController : public Component {
public:
    static void Describe(TypeBuilder<RankedMissionRewardPanelController>& type);

    Ref<SceneObject> rewardIconsDisplay;
    std::vector<Ref<SceneObject>> rewardIconObject;  ///< One slot a reward, each holding its icon and text.
    std::vector<Ref<Image>> rewardIcons;
    std::vector<Ref<Label>> rewardAmountTexts;
    Ref<SceneObject> rewardsListDisplay;
    std::vector<Ref<SceneObject>> listIconObject;
    std::vector<Ref<Image>> listIcons;
    std::vector<Ref<Label>> listTexts;
    bool showIcons = true;

    const std::vector<Reward>& rewardsList() const { return rewardsList_; }

    void Initialize(const std::shared_ptr<RankedMissionInfo>& missionInfo);
    void ShowDisplay();
    void DisplayReward();
    void ResetRewardsDisplay();
    void ChangeDisplayType();

    static std::string ListText(const Reward& reward);

private:
    std::shared_ptr<RankedMissionInfo> missionInfo_;
    std::vector<Reward> rewardsList_;
};

}  // namespace kova
