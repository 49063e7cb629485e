/*
 * Holds one question at a time and hands the player's answer to its handler. A request is stored
 * first, and ActivateView then puts its text, buttons and position on screen.
 * ChangeContentAndButtons stores in the same way but redraws at once, without moving the box. A
 * click is turned into a result by comparing the sender with the known buttons.
 */
#include "game/framework/views/MessageBox.h"

#include "engine/ui/UIRect.h"
#include "game/framework/views/LazyPanel.h"

namespace kova {

KOVA_ENUM(MessageBoxButtons, None, Ok, YesNo, Cancel);
KOVA_ENUM(MessageBoxResult, None, Ok, Yes, No, Cancel);

KOVA_TYPE(MessageBox, UIViewController) {
    KOVA_FIELDS(buttonOk, buttonYes, buttonNo, buttonCancel, buttonClose, closeViewOnButtonSelected, frame);
    KOVA_METHODS(OnButtonClick);
}

Ref<MessageBox> MessageBox::instance() { return FindOrInstantiate(*instance_, MessageBoxTemplateInResources); }

void MessageBox::Show(std::string content, MessageBoxButtons buttonsType, ResultHandler resultHandler) {
    // The zero also clears a lowering left by an earlier ShowLowered.
    ShowLowered(0, std::move(content), buttonsType, std::move(resultHandler));
}

void MessageBox::ShowLowered(float lowering, std::string content, MessageBoxButtons buttonsType,
                             ResultHandler resultHandler) {
    // Text, buttons and lowering must all be in place before Show, because ActivateView reads
    // them.
    Store(std::move(content), buttonsType, std::move(resultHandler));
    lowering_ = lowering;
    Show();
}

// As the text and the buttons, the box is placed as the view comes up, so that a box already open stays where it is.
void MessageBox::PlaceFrame() {
    if (!frame) return;
    // Read once, before the box is first moved. Read again each time, two shows lowered by 100
    // would leave it 200 below its layout position.
    if (!frameHome_) frameHome_ = frame->anchoredPosition();
    frame->SetAnchoredPosition(*frameHome_ - Vec2(0, lowering_));
}

void MessageBox::ChangeContentAndButtons(std::string content, MessageBoxButtons buttonsType,
                                         ResultHandler resultHandler) {
    Store(std::move(content), buttonsType, std::move(resultHandler));
    UpdateContentDisplay();
    UpdateButtonDisplay();
}

void MessageBox::Store(std::string content, MessageBoxButtons buttonsType, ResultHandler resultHandler) {
    content_ = std::move(content);
    buttonsType_ = buttonsType;
    resultHandler_ = std::move(resultHandler);
}

void MessageBox::ActivateView() {
    // The base goes first, because UpdateButtonDisplay does nothing until the view is active in
    // the scene.
    UIViewController::ActivateView();
    UpdateContentDisplay();
    UpdateButtonDisplay();
    PlaceFrame();
}

void MessageBox::UpdateButtonDisplay() {
    using enum MessageBoxButtons;
    // A value outside the enum leaves the buttons as they are, while None passes and hides all
    // four answer buttons.
    if (!view->isActiveInScene() || buttonsType_ < None || buttonsType_ > Cancel) return;

    ToggleButton(buttonOk, buttonsType_ == Ok);
    ToggleButton(buttonYes, buttonsType_ == YesNo);
    ToggleButton(buttonNo, buttonsType_ == YesNo);
    ToggleButton(buttonCancel, buttonsType_ == Cancel);
}

void MessageBox::ToggleButton(const Ref<SceneObject>& button, bool visible) {
    if (button) button->SetActive(visible);
}

void MessageBox::OnActivated() {
    for (const auto& button : {buttonOk, buttonYes, buttonNo, buttonCancel, buttonClose}) {
        if (button) AttachButtonEventHandler(*button);
    }
}

void MessageBox::OnDeactivated() {
    for (const auto& button : {buttonOk, buttonYes, buttonNo, buttonCancel, buttonClose}) {
        if (button) DetachButtonEventHandler(*button);
    }
}

void MessageBox::OnButtonClick(SceneObject& sender) {
    if (isLocked()) return;
    if (buttonClose == &sender) return Close();

    // closeViewOnButtonSelected is read after the handler has run, so a handler can still decide
    // whether the box closes.
    RaiseMessageBoxButtonSelectedEvent(ResultOf(sender));
    if (closeViewOnButtonSelected) Close();
}

// Compares identity, not names. An object that is none of the four gives None, which still reaches
// the handler.
MessageBoxResult MessageBox::ResultOf(const SceneObject& button) const {
    if (buttonOk == &button) return MessageBoxResult::Ok;
    if (buttonYes == &button) return MessageBoxResult::Yes;
    if (buttonNo == &button) return MessageBoxResult::No;
    if (buttonCancel == &button) return MessageBoxResult::Cancel;
    return MessageBoxResult::None;
}

void MessageBox::RaiseMessageBoxButtonSelectedEvent(MessageBoxResult result) {
    // A copy, because a handler may well replace itself by asking the next question.
    if (const ResultHandler handler = resultHandler_) handler(result);
}

}  // namespace kova
