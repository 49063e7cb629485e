#pragma once

#include "game/data/Ids.h"
#include "game/ui/arena/ArenaFiguresView.h"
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
class ArenaResultViewController : public ArenaFiguresView {
public:
    static void Describe(TypeBuilder<ArenaResultViewController>& type);

    Ref<ArenaEntranceDialogController> arenaEntranceDialogController;
    Ref<UIViewController> levelUpPanelController;
    Ref<Image> playerPortrait;
    Ref<Image> playerPortraitShadow;
    Asset<AudioClip> music;  ///< The jingle.
    Asset<AudioClip> backgroundMusic;
    Ref<Button> buttonReplay;
    float expBarTweenDuration = 0.5f;
    float cronTweenDuration = 1;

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

    bool isTweeningLevelPanel_ = false;
};

}  // namespace kova
