#pragma once

#include "game/data/Ids.h"
#include "game/ui/hud/GameOverViewController.h"

namespace kova {

class ArenaEntranceDialogController;
class Button;
class Image;
class Label;

/// The arena's lose view: once no revival is offered or taken, it gives way to the result.
class ArenaGameOverViewController : public GameOverViewController {
public:
    static void Describe(TypeBuilder<ArenaGameOverViewController>& type);

    Ref<UIViewController> resultViewController;

    void ShowResult();

protected:
    void OnViewReady() override;
    void OnRevivalViewClosed() override;
};

/// The end of an arena run. Opening it records the run, pays out what was collected and posts the score; then it
/// fills the experience bar.
class ArenaResultViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<ArenaResultViewController>& type);

    Ref<ArenaEntranceDialogController> arenaEntranceDialogController;
    Ref<UIViewController> levelUpPanelController;
    Ref<Label> textClearedRound;
    Ref<Label> textTimeUsed;
    Ref<Label> textScore;
    Ref<Label> textLevel;
    Ref<Image> expBar;
    Ref<Image> playerPortrait;
    Ref<Image> playerPortraitShadow;
    Asset<AudioClip> music;  ///< The jingle.
    Asset<AudioClip> backgroundMusic;
    Ref<Button> buttonReplay;
    float expBarTweenDuration = 0.5f;
    float cronTweenDuration = 1;

    int clearedRound() const { return clearedRound_; }
    void SetClearedRound(int rounds);
    float timeUsed() const { return timeUsed_; }
    void SetTimeUsed(float seconds);
    int score() const { return score_; }
    void SetScore(int score);
    int level() const { return level_; }
    void SetLevel(int level);
    float expProgress() const { return expProgress_; }
    void SetExpProgress(float progress);
    bool isTweeningLevelPanel() const { return isTweeningLevelPanel_; }

    void UpdateContent();
    void TweenCron(int increment);
    bool CanReplay() const;
    void AddExp();
    void AddExp(int exp);
    void Replay();
    void Quit();
    void Proceed(const std::string& sceneName, bool showAds);

protected:
    void ActivateView() override;
    void OnViewReady() override;

private:
    Routine PlayMusic();
    Routine TweenLevelPanel(bool levelRose);

    int clearedRound_ = 0;
    float timeUsed_ = 0;
    int score_ = 0;
    int level_ = 0;
    float expProgress_ = 0;
    bool isTweeningLevelPanel_ = false;
};

}  // namespace kova
