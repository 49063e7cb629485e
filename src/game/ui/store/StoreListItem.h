#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"

namespace kova {

class CanvasGroup;
class Image;
class Label;

/// What a `StoreListItem` is, whatever it lists: a tappable row that can be highlighted and can flash.
class StoreRow : public Button {
public:
    static void Describe(TypeBuilder<StoreRow>& type);

    Ref<Image> icon;
    Ref<Label> textName;
    Ref<Image> selectionHighlight;
    Ref<Image> glow;
    Curve glowFlashCurve{{{0, 0}, {0.25f, 1}, {1, 0}}};
    float glowFlashDuration = 0.3f;
    Ref<CanvasGroup> canvasGroup;

    bool isSelected() const { return isSelected_; }
    void SetIsSelected(bool isSelected);
    void GlowFlash();  ///< In real time, since the item menu pauses the level.

    virtual void UpdateContent() {}

private:
    bool isSelected_ = false;
};

/// A row of a store's list, or of the item menu, that shows one `T`.
template <class T>
class StoreListItem : public StoreRow {
public:
    const std::shared_ptr<T>& data() const { return data_; }

    virtual void Initialize(std::shared_ptr<T> data) {
        data_ = std::move(data);
        UpdateContent();
    }

private:
    std::shared_ptr<T> data_;
};

}  // namespace kova
