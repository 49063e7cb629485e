#pragma once

#include "game/ui/hud/PausingView.h"

namespace kova {

class Button;
class Label;

class PauseMenuController : public PausingView<> {
public:
    static void Describe(TypeBuilder<PauseMenuController>& type);

    Ref<Label> textLevelPlayTime;
    Ref<Label> textLevelCronCount;  ///< This run's, not yet banked: the wallet beside the menu leaves them out.
    Ref<Button> buttonRetry;
    bool canRetry = true;

    // The buttons. No way out of a pause leads through an advertisement.
    void Continue() { Close(); }
    void Retry();
    void Quit();
    void ShowControlSettings();

    void Close() override;

protected:
    void ActivateView() override;
};

/// The HUD's pause button, which works only while the level is being played.
class ButtonPauseMenu : public Component {
public:
    static void Describe(TypeBuilder<ButtonPauseMenu>& type);

    void ShowMenu();
};

}  // namespace kova
