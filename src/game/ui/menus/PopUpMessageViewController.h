/*
 * Declares a view that works on one message at a time: Show picks it, and the button's handlers
 * and the closing of the view all refer to that same one. Whether to hide the message in future
 * has no field of its own, as the toggle holds that state.
 */
#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

class AspectFitter;
class Button;
class Label;
class PlayerCronPanelController;
class Texture;
class TextureImage;
class Toggle;
struct PopUpMessageInfo;

/// Shows one of the server's pop-up messages, and does what its button says.
class PopUpMessageViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<PopUpMessageViewController>& type);

    Ref<PlayerCronPanelController> cronPanelController;
    // May be unset; a button meant for the store then only closes the view.
    Ref<UIViewController> storePanelController;
    Ref<TextureImage> messageImage;
    Ref<AspectFitter> messageImageAspectRatioFitter;
    Ref<Button> button;
    Ref<Label> textButton;
    Ref<Toggle> toggleDisableMessage;
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> contentPanel;

    bool shouldDisableSelectedMessage() const;
    void SetShouldDisableSelectedMessage(bool shouldDisable);

    void Show() override;  ///< Does nothing without a new message.
    void OnButtinClick();
    void GiveReward();
    void PurchaseProduct();

protected:
    void ActivateView() override;
    void DeactivateView() override;

private:
    void ShowContent(Asset<Texture> picture);

    // Null until Show has found a message, which is why the button's handlers check it first.
    std::shared_ptr<PopUpMessageInfo> messageInfo_;
    Asset<Texture> messageInfoImageTexture_;
};

}  // namespace kova
