#pragma once

#include "game/framework/views/MessageBox.h"

namespace kova {

class Label;

/// The message box on a canvas. Its template wires each button to `OnButtonClick`, with the button's own object.
class UIMessageBox : public MessageBox {
public:
    static void Describe(TypeBuilder<UIMessageBox>& type);

    Ref<Label> textMessage;

    std::string GetContentDisplayText() const override;
    /// Ignored during a change of scene, and for any button but the one that was pressed last.
    void OnButtonClick(SceneObject& sender) override;

protected:
    void UpdateContentDisplay() override;
    void AttachButtonEventHandler(SceneObject& /*button*/) override {}
    void DetachButtonEventHandler(SceneObject& /*button*/) override {}
};

}  // namespace kova
