/*
 * Lets the events of an animation drive sound, music and the shared dialog panel. Showing a dialog
 * starts a routine that freezes the animator until the panel has finished or closed, then lets it
 * run on.
 */
#include "game/events/framework/cutscenes/Cutscene_MissionInfernoEnding.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/GameEventUtil.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

namespace {

DialogPanelController& Panel() { return *GameUIManager::instance()->dialogPanelController; }

}  // namespace

KOVA_TYPE(Cutscene_MissionInfernoEnding, ViewController) {
    KOVA_FIELDS(animator);
    KOVA_METHODS(PlaySound, PlayMusic, ShowDialog, ShowDialog_CloseOnFinished, ShowDialog_DontCloseOnFinished,
                 CloseDialog);
}

void Cutscene_MissionInfernoEnding::OnFirstFrame() {
    Panel().ToggleButtonSkip(false);
    Panel().ToggleBackdrop(false);
}

void Cutscene_MissionInfernoEnding::PlaySound(const Asset<AudioClip>& clip) { AudioManager::PlaySound(clip); }

void Cutscene_MissionInfernoEnding::PlayMusic(const Asset<AudioClip>& clip) { GameEventUtil::Music(clip); }

void Cutscene_MissionInfernoEnding::ShowDialog_CloseOnFinished(const std::string& dialog) {
    // The flag belongs to the shared panel and is set before the dialog starts. It keeps its
    // value, so a later plain `ShowDialog` uses the last one set.
    Panel().closeOnDialogFinished = true;
    ShowDialog(dialog);
}

void Cutscene_MissionInfernoEnding::ShowDialog_DontCloseOnFinished(const std::string& dialog) {
    Panel().closeOnDialogFinished = false;
    ShowDialog(dialog);
}

void Cutscene_MissionInfernoEnding::CloseDialog() { Panel().Close(); }

Routine Cutscene_MissionInfernoEnding::PlayDialog(std::string dialog) {
    animator->speed = 0;
    Panel().Show(dialog);
    // Either state ends the wait: a panel closed before its dialog has finished also releases the
    // animation.
    co_await Until([] { return Panel().isFinished() || Panel().viewState() == ViewState::Closed; });
    animator->speed = 1;
}

}  // namespace kova
