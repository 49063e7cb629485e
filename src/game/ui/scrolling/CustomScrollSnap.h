#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UIRect.h"

namespace kova {

class CanvasGroup;
class LayoutElement;

/// Makes the scroll view on its object a carousel that comes to rest on one cell. The cells are the `LayoutElement`s of
/// its content, all equally wide. The view itself should neither coast nor spring back.
class CustomScrollSnap : public UIElement, public DragListener {
public:
    static void Describe(TypeBuilder<CustomScrollSnap>& type);

    int startingIndex = 0;
    bool wrapAround = false;           ///< Goes on for ever, by moving cells from one end to the other.
    float lerpTimeMilliSeconds = 200;  ///< Real time.
    float triggerPercent = 5;          ///< A drag of more than this share of a cell changes the cell.
    float triggerAcceleration = 1;     ///< So does one faster than this, in units a millisecond.
    Vec2 cellSize;
    bool getLayoutCountOnActivation = false;  ///< Initialises at every activation, not once at creation.

    // `Initialize` drops the listeners of both.
    ReactionList<> onLerpComplete;
    ReactionList<int> onRelease;

    int CurrentIndex() const;  ///< Of the cell in view, in the order before any wrapping.
    int CalculateMaxIndex() const { return cellCount() - 1; }

    void Initialize();
    void SnapToIndex(int newCellIndex);
    void SnapToNext() { SnapToIndex(cellIndex_ + 1); }
    void SnapToPrev() { SnapToIndex(cellIndex_ - 1); }
    void MoveToIndex(int newCellIndex);  ///< At once.

    // At the end, and at the front. The cell in view stays in view if it can.
    void PushLayoutElement(LayoutElement& element);
    void PopLayoutElement();
    void UnshiftLayoutElement(LayoutElement& element);
    void ShiftLayoutElement();

    void OnCreate() override;
    void OnActivated() override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

private:
    void LateTick() override;

    std::vector<Ref<LayoutElement>> cells() const;
    int cellCount() const { return int(cells().size()); }
    float contentX() const { return content_->anchoredPosition().x; }
    void SetContentX(float x) { content_->SetAnchoredPosition({x, content_->anchoredPosition().y}); }
    float restingX() const { return -cellSize.x * float(cellIndex_); }

    void FitContentToCells() { content_->SetWidth(cellSize.x * float(cellCount())); }
    void Choose(int newCellIndex, bool mayLeaveRange);
    void RenumberBy(int cellsAddedInFront);
    void Remove(LayoutElement& cell);
    void StartLerp();
    void WrapElementAround();

    Ref<UIRect> content_;
    Ref<CanvasGroup> canvasGroup_;
    int actualIndex_ = 0;  ///< Counts every step, without bounds.
    int cellIndex_ = 0;    ///< In the present order of the cells.
    bool indexChangeTriggered_ = false;
    bool isLerping_ = false;
    bool wrapsAfterLerp_ = false;
    double lerpStartedAt_ = 0;
    float releasedX_ = 0;
    float targetX_ = 0;
};

}  // namespace kova
