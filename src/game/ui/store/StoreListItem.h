#pragma once

#include "game/ui/lists/SelectableList.h"

namespace kova {

class Label;

/// What a `StoreListItem` is, whatever it lists: a row with an icon and a name, which can flash.
class StoreRow : public SelectableRow {
public:
    static void Describe(TypeBuilder<StoreRow>& type);

    Ref<Image> icon;
    Ref<Label> textName;
    Ref<Image> glow;
    Curve glowFlashCurve{{{0, 0}, {0.25f, 1}, {1, 0}}};
    float glowFlashDuration = 0.3f;

    void GlowFlash();  ///< In real time, since the item menu pauses the level.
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
