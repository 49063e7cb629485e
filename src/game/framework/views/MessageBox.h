#pragma once

#include <any>
#include <optional>

#include "game/framework/views/UIViewController.h"

namespace kova {

enum class MessageBoxButtons { None, Ok, YesNo, Cancel };
enum class MessageBoxResult { None, Ok, Yes, No, Cancel };

class UIRect;

/// The one modal dialog for questions and notices.
class MessageBox : public UIViewController {
public:
    /// Runs before the box starts to close. The close button doesn't call it: listen to `ViewClosedEvent` for that.
    using ResultHandler = std::function<void(MessageBoxResult)>;

    static constexpr std::string_view MessageBoxTemplateInResources = "UI/MessageBox";

    static void Describe(TypeBuilder<MessageBox>& type);

    /// The scene's box. One is made when there is none, and goes with the scene.
    static Ref<MessageBox> instance();

    Ref<SceneObject> buttonOk;
    Ref<SceneObject> buttonYes;
    Ref<SceneObject> buttonNo;
    Ref<SceneObject> buttonCancel;
    Ref<SceneObject> buttonClose;           ///< No layout hides it.
    bool closeViewOnButtonSelected = true;  ///< Whoever clears it must set it again.
    std::any contentTag;
    Ref<UIRect> frame;  ///< The box itself, which `ShowLowered` moves down.

    using UIViewController::Show;
    /// On an open box this swaps the handler but not what is on screen: use `ChangeContentAndButtons` there.
    void Show(std::string content, MessageBoxButtons buttonsType, ResultHandler resultHandler = {});
    /// As `Show`, with the box that much lower on the canvas, so that a heading above the middle of the screen stays
    /// in view over it. The next `Show` of a closed box puts it back in the middle.
    void ShowLowered(float lowering, std::string content, MessageBoxButtons buttonsType,
                     ResultHandler resultHandler = {});
    void ChangeContentAndButtons(std::string content, MessageBoxButtons buttonsType, ResultHandler resultHandler = {});

    virtual std::string GetContentDisplayText() const = 0;
    virtual void OnButtonClick(SceneObject& sender);

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    void ActivateView() override;
    virtual void UpdateContentDisplay() = 0;
    virtual void AttachButtonEventHandler(SceneObject& button) = 0;
    virtual void DetachButtonEventHandler(SceneObject& button) = 0;

    void UpdateButtonDisplay();
    static void ToggleButton(const Ref<SceneObject>& button, bool visible);
    void RaiseMessageBoxButtonSelectedEvent(MessageBoxResult result);

    const std::string& content() const { return content_; }

private:
    void Store(std::string content, MessageBoxButtons buttonsType, ResultHandler resultHandler);
    MessageBoxResult ResultOf(const SceneObject& button) const;
    void PlaceFrame();

    static inline AppState<Ref<MessageBox>> instance_;

    std::string content_;
    MessageBoxButtons buttonsType_ = MessageBoxButtons::None;
    ResultHandler resultHandler_;
    std::optional<Vec2> frameHome_;  ///< Where its layout put the box.
    float lowering_ = 0;
};

}  // namespace kova
