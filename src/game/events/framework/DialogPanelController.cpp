/*
 * Show loads a dialog and puts up its first speech; from then on ProceedNextDialogSpeech does the
 * moving on, whether the timer in Tick, ReadOn or another caller asks for it. ShowDialogSpeech
 * restarts the timer and the typing for each speech.
 */
#include "game/events/framework/DialogPanelController.h"

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/events/framework/DialogInfo.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

namespace {

// A missing sprite hides the whole object, so a speech without a picture does not keep the one
// before it.
void Display(Image& image, const Asset<Sprite>& sprite) {
    image.SetSprite(sprite);
    image.object().SetActive(bool(sprite));
}

}  // namespace

KOVA_TYPE(DialogPanelController, UIViewController) {
    KOVA_FIELDS(iconCharacter, dialogImage, textSpeech, textSpeaker, buttonSkip, backdrop, autoProceed,
                timeToProceedToNextSpeech, applyTypewriterEffect, typewritingSpeed, closeOnDialogFinished, readOnDelay);
    KOVA_METHODS(ProceedNextDialogSpeech, ReadOn, Skip, ToggleButtonSkip, ToggleBackdrop);
}

void DialogPanelController::Show(std::string_view dialogInfoName) {
    const auto dialog = DialogInfoManager::LoadDialogInfo(dialogInfoName);
    if (!dialog) return;

    dialogInfo_ = dialog;
    isFinished_ = false;
    timeShownReady_ = 0;
    ShowDialogSpeech(0);
    Show();
}

void DialogPanelController::ShowDialogSpeech(int index) {
    // The index must be in range, or at() throws. Show passes 0 for a dialog that has speeches,
    // and ProceedNextDialogSpeech checks the size first.
    const DialogSpeech& speech = dialogInfo_->content.at(index);
    dialogSpeechIndex_ = index;
    elapsedTimeForCurrentSpeech_ = 0;

    Display(*iconCharacter, DialogInfoManager::LoadIcon(speech.character));
    Display(*dialogImage, DialogInfoManager::LoadImage(speech.image));
    if (textSpeaker) textSpeaker->SetText(LocalizationManager::Localize(speech.character));

    // The former typing has to stop first, or it would go on writing the old line into the same
    // label.
    textTween_.Kill();
    // At the default 30 letters a second, a line of 15 is typed in half a second and, with
    // autoProceed, stays for about another half.
    textSpeech->SetText(applyTypewriterEffect ? "" : speech.text);
    if (applyTypewriterEffect)
        textTween_ = Tween::Type(textSpeech, speech.text, PerSecond(typewritingSpeed)).Eased(Ease::Linear).InRealTime();
}

void DialogPanelController::Tick() {
    // Neither timer counts until the panel is ready, so its opening uses up no reading time.
    if (viewState() != ViewState::Ready) return;

    timeShownReady_ += Time::unscaledDelta();
    if (!autoProceed) return;
    elapsedTimeForCurrentSpeech_ += Time::unscaledDelta();
    if (elapsedTimeForCurrentSpeech_ > timeToProceedToNextSpeech) ProceedNextDialogSpeech();
}

void DialogPanelController::ProceedNextDialogSpeech() {
    if (!dialogInfo_) return;
    if (textTween_.isPlaying()) return textTween_.Complete();
    // Of three speeches the last has index 2, and as 2 + 1 is not below 3, the dialog ends.
    if (dialogSpeechIndex_ + 1 < std::ssize(dialogInfo_->content)) return ShowDialogSpeech(dialogSpeechIndex_ + 1);

    // Set before closing, so that whatever reacts to the close can already tell a finished dialog
    // from a skipped one.
    isFinished_ = true;
    if (closeOnDialogFinished) Close();
}

// A press while the panel slides in reads nothing on, and nor does one in its first moment up.
void DialogPanelController::ReadOn() {
    if (viewState() == ViewState::Ready && timeShownReady_ >= readOnDelay) ProceedNextDialogSpeech();
}

void DialogPanelController::Skip() {
    textTween_.Complete();
    Close();
}

void DialogPanelController::ToggleButtonSkip(bool active) { buttonSkip->object().SetActive(active); }

}  // namespace kova
