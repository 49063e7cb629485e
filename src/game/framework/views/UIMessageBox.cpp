/*
 * Shows the message box's text on a label and filters clicks before the base class acts on them.
 */
#include "game/framework/views/UIMessageBox.h"

#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/framework/navigation/GameSceneManager.h"

namespace kova {

KOVA_TYPE(UIMessageBox, MessageBox) { KOVA_FIELDS(textMessage); }

// Reads the label, not content(), which can already hold the text of a later Show.
std::string UIMessageBox::GetContentDisplayText() const { return textMessage->text(); }

void UIMessageBox::UpdateContentDisplay() { textMessage->SetText(content()); }

void UIMessageBox::OnButtonClick(SceneObject& sender) {
    if (GameSceneManager::IsTransitioning() || UISystem::selected() != &sender) return;
    MessageBox::OnButtonClick(sender);
}

}  // namespace kova
