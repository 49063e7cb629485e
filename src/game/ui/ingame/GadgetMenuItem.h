#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UIRect.h"
#include "game/data/Ids.h"

namespace kova {

class AudioClip;
class Image;

/// A gadget on the ring, which can be dragged unless it is locked.
class GadgetMenuItem : public UIElement, public DragListener {
public:
    static void Describe(TypeBuilder<GadgetMenuItem>& type);

    Ref<Image> imageIcon;
    Ref<SceneObject> selectionIndicator;
    Ref<SceneObject> equippedIndicator;
    Ref<SceneObject> lockIndicator;
    float selectionTweenScale = 1.2f;
    float selectionTweenDuration = 0.2f;
    Asset<AudioClip> selectedSound;

    void Initialize(GadgetId gadgetId);  ///< Also names its object after the gadget.
    GadgetId gadgetId() const { return gadgetId_; }

    bool isSelected() const { return selectionIndicator->isActive(); }
    void SetIsSelected(bool isSelected);
    bool isLocked() const { return lockIndicator->isActive(); }
    void SetIsLocked(bool isLocked) { lockIndicator->SetActive(isLocked); }
    bool isEquipped() const { return equippedIndicator->isActive(); }
    void UpdateIsEquipped();

    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

private:
    GadgetId gadgetId_ = GadgetId::Undefined;
};

/// One of the selected player's three slots. Dropping a gadget on it equips that.
class GadgetSlot : public UIElement, public DropListener {
public:
    static void Describe(TypeBuilder<GadgetSlot>& type);

    int gadgetIndex = 0;
    Ref<Image> imageIcon;
    Asset<AudioClip> equipSound;

    GadgetId gadgetId() const { return gadgetId_; }
    void UpdateImageIcon();

    void OnDrop(const Pointer& pointer) override;

private:
    GadgetId gadgetId_ = GadgetId::Undefined;
};

/// The picture under the finger during a drag.
class GadgetMenuDragIcon : public Component {
public:
    static void Describe(TypeBuilder<GadgetMenuDragIcon>& type);

    Ref<Image> imageIcon;
};

}  // namespace kova
