#pragma once

#include <string>

#include "game/framework/views/ViewController.h"

namespace kova {

class Animator;
class AudioClip;

/// An ending that is one animation. Its events call these methods, and it holds still while a dialog is read.
class Cutscene_MissionInfernoEnding : public ViewController {
public:
    static void Describe(TypeBuilder<Cutscene_MissionInfernoEnding>& type);

    Ref<Animator> animator;

    void PlaySound(const Asset<AudioClip>& clip);
    void PlayMusic(const Asset<AudioClip>& clip);
    void ShowDialog(const std::string& dialog) { Start(PlayDialog(dialog)); }
    void ShowDialog_CloseOnFinished(const std::string& dialog);
    void ShowDialog_DontCloseOnFinished(const std::string& dialog);  ///< Its last speech stays until `CloseDialog`.
    void CloseDialog();

    void OnFirstFrame() override;

private:
    Routine PlayDialog(std::string dialog);
};

}  // namespace kova
