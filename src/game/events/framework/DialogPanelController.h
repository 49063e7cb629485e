#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class Button;
class Image;
class Label;
struct DialogInfo;

/// Plays a dialog speech by speech. All its waits are in real time.
class DialogPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<DialogPanelController>& type);

    Ref<Image> iconCharacter;
    Ref<Image> dialogImage;  ///< Must start hidden.
    Ref<Label> textSpeech;
    Ref<Label> textSpeaker;  ///< Optional; shows the portrait's name, and hides with the portrait.
    Ref<Button> buttonSkip;
    Ref<SceneObject> backdrop;
    bool autoProceed = true;
    float timeToProceedToNextSpeech = 1;  ///< From the start of a speech, not from the end of its typing.
    bool applyTypewriterEffect = true;
    float typewritingSpeed = 30;  ///< Letters a second.
    bool closeOnDialogFinished = true;
    /// How long a dialog that has just come up lets taps and keys go by. A player fighting or running when it appears
    /// is still tapping the attack button or pressing its key, and those presses are not meant for the dialog.
    float readOnDelay = 0;

    /// The last speech has been passed. Skipping doesn't count.
    bool isFinished() const { return isFinished_; }

    using UIViewController::Show;
    /// A missing dialog changes nothing, so whoever waits for the panel to close goes straight on.
    void Show(std::string_view dialogInfoName);

    void ProceedNextDialogSpeech();  ///< Completes a line that is still being typed; else moves on.
    void ReadOn();                   ///< A tap or key: as `ProceedNextDialogSpeech`, once `readOnDelay` is over.
    void Skip();
    void ToggleButtonSkip(bool active);
    void ToggleBackdrop(bool active) { backdrop->SetActive(active); }

private:
    void Tick() override;
    void ShowDialogSpeech(int index);

    std::shared_ptr<DialogInfo> dialogInfo_;
    int dialogSpeechIndex_ = 0;
    float elapsedTimeForCurrentSpeech_ = 0;
    Tween textTween_;
    bool isFinished_ = false;
    float timeShownReady_ = 0;  ///< Real time in `Ready` since the dialog was put up.
};

}  // namespace kova
