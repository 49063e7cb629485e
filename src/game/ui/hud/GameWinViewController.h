#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

/// The fanfare at the end of a run. It opens the result views, and closes with them.
class RunEndViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<RunEndViewController>& type);

    bool showLevelResultView = true;
    bool showRankedMissionResultView = false;
    Ref<UIViewController> levelResultViewController;
    Ref<UIViewController> rankedMissionResultViewController;
    Asset<AudioClip> music;            ///< The jingle.
    Asset<AudioClip> backgroundMusic;  ///< What follows it.

    void OnFirstFrame() override;

protected:
    void ActivateView() override;
    void OnViewReady() override;

private:
    Routine PlayMusic();
};

class GameWinViewController : public RunEndViewController {};
class MissionCompleteViewController : public RunEndViewController {};
class MissionFailViewController : public RunEndViewController {};

}  // namespace kova
