/*
 * Shows the message that the loader offers and acts on its button. Show keeps the message in
 * messageInfo_, ActivateView starts loading its picture behind a loading panel, and ShowContent
 * swaps in the content once the picture is there. OnButtinClick then gives a reward or starts a
 * purchase, according to the message's type, and may open another screen before it closes the
 * view. A message is marked as read by its reward, by its purchase, or by the tick when the view
 * closes.
 */
#include "game/ui/menus/PopUpMessageViewController.h"

#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/SceneNames.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/services/news/PopUpMessageLoader.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/hud/CronPanelController.h"

namespace kova {

KOVA_TYPE(PopUpMessageViewController, UIViewController) {
    KOVA_FIELDS(cronPanelController, storePanelController, messageImage, messageImageAspectRatioFitter, button,
                textButton, toggleDisableMessage, loadingPanel, contentPanel);
    KOVA_METHODS(OnButtinClick);
}

bool PopUpMessageViewController::shouldDisableSelectedMessage() const { return toggleDisableMessage->isOn(); }

void PopUpMessageViewController::SetShouldDisableSelectedMessage(bool shouldDisable) {
    toggleDisableMessage->SetIsOn(shouldDisable);
}

void PopUpMessageViewController::Show() {
    const auto message = PopUpMessageLoader::instance()->GetMessage();
    if (!message || !CanShowView()) return;

    // Must be set before the base class shows the view, because ActivateView loads the picture of
    // messageInfo_.
    messageInfo_ = message;
    UIViewController::Show();
}

void PopUpMessageViewController::ActivateView() {
    UIViewController::ActivateView();
    // A tick left from the last message would throw this one away, unclaimed if it is a reward.
    SetShouldDisableSelectedMessage(false);
    loadingPanel->SetActive(true);
    contentPanel->SetActive(false);
    Start(PopUpMessageLoader::instance()->LoadMessageImage(messageInfo_, [this](Asset<Texture> picture) {
        if (picture) ShowContent(picture);
    }));
}

void PopUpMessageViewController::DeactivateView() {
    UIViewController::DeactivateView();
    // The tick is read at closing and not when it is tapped, so the player can change it until
    // then.
    if (shouldDisableSelectedMessage()) PopUpMessageLoader::instance()->MarkSelectedMessageAsRead(messageInfo_);
    if (messageInfoImageTexture_) messageInfoImageTexture_->Destroy();
}

void PopUpMessageViewController::ShowContent(Asset<Texture> picture) {
    messageInfoImageTexture_ = picture;
    loadingPanel->SetActive(false);
    contentPanel->SetActive(true);
    messageImage->texture = picture;
    // The casts keep whole-number sizes from being divided as integers: 512 by 1024 gives 0.5, not
    // 0.
    messageImageAspectRatioFitter->SetAspectRatio(float(picture->width()) / float(picture->height()));

    // A button needs both an action and a text; if either is empty, it is hidden.
    button->object().SetActive(!messageInfo_->btn.empty() && !messageInfo_->btn_text.empty());
    textButton->SetText(LocalizationManager::Localize(messageInfo_->btn_text));
    // A reward can't be ticked away: its toggle is hidden, and ActivateView has already cleared
    // it.
    toggleDisableMessage->object().SetActive(messageInfo_->type != PopUpMessageInfo::MessageType_Reward);
}

void PopUpMessageViewController::OnButtinClick() {
    if (!messageInfo_) return Close();

    // The type and the button's action are checked independently, so one tap can both give a
    // reward and open the store.
    if (messageInfo_->type == PopUpMessageInfo::MessageType_Reward) GiveReward();
    if (messageInfo_->type == PopUpMessageInfo::MessageType_Promotion) PurchaseProduct();

    if (messageInfo_->btn == PopUpMessageInfo::ButtonType_Store && storePanelController) storePanelController->Show();
    if (messageInfo_->btn == PopUpMessageInfo::ButtonType_Update) {
        GameSceneManager::GoToScene(ProjectConstants::Scenes::GAME_UPDATE);
    }
    Close();
}

void PopUpMessageViewController::GiveReward() {
    if (!messageInfo_) return;

    // Marked as read before the amount is looked at, so a message is used up even if it pays
    // nothing.
    PopUpMessageLoader::instance()->MarkSelectedMessageAsRead(messageInfo_);
    // Text that is not a number counts as 0, and only a positive amount is added and saved.
    const int amount = ParseInt(messageInfo_->value).value_or(0);
    if (amount <= 0) return;

    GameDataManager::gameData()->AddCurrency(amount);
    GameDataManager::Save();
    cronPanelController->UpdateCronCount();
}

void PopUpMessageViewController::PurchaseProduct() {
    if (!messageInfo_) return;

    // An empty product name skips the purchase, but the message is marked as read all the same,
    // without waiting for the purchase's outcome.
    if (!messageInfo_->value.empty()) IAPManager::instance()->BuyProduct(messageInfo_->value);
    PopUpMessageLoader::instance()->MarkSelectedMessageAsRead(messageInfo_);
}

}  // namespace kova
