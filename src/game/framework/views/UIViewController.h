#pragma once

#include "game/framework/views/ViewController.h"

namespace kova {

class AudioClip;
class Canvas;
class CanvasGroup;

/// A view on a canvas. It takes no input while it is moving, and may make a sound as it comes and goes.
class UIViewController : public ViewController {
public:
    static void Describe(TypeBuilder<UIViewController>& type);

    Ref<CanvasGroup> viewCanvasGroup;
    bool setAsLastSiblingOnActivated = false;  ///< Moves the controller's object, not `view`, to the front.
    Asset<AudioClip> viewShowedSound;
    Asset<AudioClip> viewClosedSound;
    Ref<Canvas> attachedCanvas;

    bool interactable() const;  ///< True without a group.
    void SetInteractable(bool interactable);
    int attachedCanvasSortOrder() const;  ///< -1 without a canvas.
    void SetAttachedCanvasSortOrder(int order);

    void Show() override;
    void Close() override;

protected:
    void ActivateView() override;
    void OnViewLockStateChanged() override;
};

}  // namespace kova
