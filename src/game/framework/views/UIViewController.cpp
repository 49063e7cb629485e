#include "game/framework/views/UIViewController.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "game/framework/audio/AudioManager.h"

namespace kova {

KOVA_TYPE(UIViewController, ViewController) {
    KOVA_FIELDS(viewCanvasGroup, setAsLastSiblingOnActivated, viewShowedSound, viewClosedSound, attachedCanvas);
    KOVA_METHODS(SetInteractable);
}

bool UIViewController::interactable() const { return !viewCanvasGroup || viewCanvasGroup->interactable(); }

void UIViewController::SetInteractable(bool interactable) {
    if (viewCanvasGroup) viewCanvasGroup->SetInteractable(interactable);
}

int UIViewController::attachedCanvasSortOrder() const { return attachedCanvas ? attachedCanvas->sortOrder : -1; }

void UIViewController::SetAttachedCanvasSortOrder(int order) {
    if (attachedCanvas) attachedCanvas->sortOrder = order;
}

void UIViewController::Show() {
    if (!CanShowView()) return;
    ViewController::Show();
    AudioManager::PlaySoundOneShot(viewShowedSound);
}

void UIViewController::Close() {
    if (!CanCloseView()) return;
    ViewController::Close();
    AudioManager::PlaySoundOneShot(viewClosedSound);
}

void UIViewController::ActivateView() {
    ViewController::ActivateView();
    if (setAsLastSiblingOnActivated) object().SetSiblingIndex(std::numeric_limits<int>::max());
}

void UIViewController::OnViewLockStateChanged() { SetInteractable(!isLocked()); }

}  // namespace kova
