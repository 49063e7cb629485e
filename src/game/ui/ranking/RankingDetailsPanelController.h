#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

class Button;
class Label;
struct ScoreInfo;

/// The player's own place on the leaderboard.
class RankingDetailsPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<RankingDetailsPanelController>& type);

    Ref<Label> textName;
    Ref<Label> textScore;
    Ref<Label> textRank;
    Ref<Button> buttonShare;

    const std::shared_ptr<ScoreInfo>& scoreInfo() const { return scoreInfo_; }
    void UpdateDetails(std::shared_ptr<ScoreInfo> scoreInfo);

    void OnCreate() override;

private:
    std::shared_ptr<ScoreInfo> scoreInfo_;
};

/// Challenges friends to beat the score that the details panel shows.
class ShareScoreButton : public Component {
public:
    static void Describe(TypeBuilder<ShareScoreButton>& type);

    std::string messageFormat;  ///< A text key, as is the title; {0} is the score.
    std::string title;
    Ref<RankingDetailsPanelController> rankingDetailsPanelController;
    Ref<Button> button;

    void OnCreate() override;

private:
    void Share();
};

}  // namespace kova
