/*
 * Turns drags and index calls into a carousel position. cellIndex_ picks a cell in the present
 * order, and the content rests at minus that index times the cell width. OnDragEnd() or a caller
 * chooses an index, StartLerp() notes start and target, and LateTick() moves the content and then,
 * if wrapping, carries an end cell to the other side. That move leaves actualIndex_ alone, which
 * lets CurrentIndex() answer in the original order.
 */
#include "game/ui/scrolling/CustomScrollSnap.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace kova {

KOVA_TYPE(CustomScrollSnap, UIElement) {
    KOVA_FIELDS(startingIndex, wrapAround, lerpTimeMilliSeconds, triggerPercent, triggerAcceleration, cellSize,
                getLayoutCountOnActivation, onLerpComplete, onRelease);
    KOVA_METHODS(SnapToIndex, SnapToNext, SnapToPrev, MoveToIndex);
}

void CustomScrollSnap::OnCreate() {
    UIElement::OnCreate();
    if (!getLayoutCountOnActivation) Initialize();
}

void CustomScrollSnap::OnActivated() {
    if (getLayoutCountOnActivation) Initialize();
}

void CustomScrollSnap::Initialize() {
    actualIndex_ = cellIndex_ = startingIndex;
    onLerpComplete = {};
    onRelease = {};
    content_ = Get<ScrollView>()->content;
    canvasGroup_ = Get<CanvasGroup>();
    FitContentToCells();
    SetContentX(restingX());
}

std::vector<Ref<LayoutElement>> CustomScrollSnap::cells() const { return content_->GetAllInChildren<LayoutElement>(); }

int CustomScrollSnap::CurrentIndex() const {
    const int count = cellCount();
    // The second remainder handles negative counts: with 5 cells, -1 % 5 is -1, and adding 5 gives
    // 4, so one step back from the first cell is the last.
    return count == 0 ? 0 : (actualIndex_ % count + count) % count;
}

void CustomScrollSnap::SnapToIndex(int newCellIndex) {
    wrapsAfterLerp_ = wrapAround && cellCount() >= 2;
    Choose(newCellIndex, wrapsAfterLerp_);
    StartLerp();
}

void CustomScrollSnap::MoveToIndex(int newCellIndex) {
    Choose(newCellIndex, false);
    SetContentX(restingX());
}

void CustomScrollSnap::Choose(int newCellIndex, bool mayLeaveRange) {
    if (mayLeaveRange || (newCellIndex >= 0 && newCellIndex <= CalculateMaxIndex())) {
        // The step is measured from the old cellIndex_, so this must come before it is
        // overwritten. A refused index changes neither, yet onRelease still runs with the present
        // one.
        actualIndex_ += newCellIndex - cellIndex_;
        cellIndex_ = newCellIndex;
    }
    onRelease(cellIndex_);
}

void CustomScrollSnap::PushLayoutElement(LayoutElement& element) {
    element.object().SetParent(content_->object(), KeepPose::Local);
    FitContentToCells();
}

void CustomScrollSnap::PopLayoutElement() {
    if (cellCount() == 0) return;
    if (cellIndex_ == CalculateMaxIndex()) --cellIndex_;
    Remove(*cells().back());
}

void CustomScrollSnap::UnshiftLayoutElement(LayoutElement& element) {
    PushLayoutElement(element);
    element.object().SetSiblingIndex(0);
    RenumberBy(1);
}

void CustomScrollSnap::ShiftLayoutElement() {
    if (cellCount() == 0) return;
    Remove(*cells().front());
    RenumberBy(-1);
}

void CustomScrollSnap::Remove(LayoutElement& cell) {
    cell.object().SetActive(false);
    cell.object().Destroy();
    FitContentToCells();
}

void CustomScrollSnap::RenumberBy(int cellsAddedInFront) {
    cellIndex_ += cellsAddedInFront;
    SetContentX(contentX() - cellSize.x * float(cellsAddedInFront));
}

void CustomScrollSnap::OnDrag(const Pointer& pointer) {
    // 24 units in a 0.016 s frame make 1.5 a millisecond, above the default of 1. A frame time of
    // zero gives infinity or NaN, which isfinite() rejects.
    const float speed = std::abs(pointer.delta.x / (Time::delta() * 1000));
    if (std::isfinite(speed) && speed > triggerAcceleration) indexChangeTriggered_ = true;
}

void CustomScrollSnap::OnDragEnd(const Pointer& pointer) {
    const float draggedPercent = std::abs(contentX() - restingX()) / cellSize.x * 100;
    // The exchange stands on the left so that the flag is cleared even when the distance alone
    // would do. Being 15 units off on a cell 200 wide is 7.5 percent, enough at the default of 5.
    if (std::exchange(indexChangeTriggered_, false) || draggedPercent > triggerPercent) {
        pointer.position.x < pointer.pressPosition.x ? SnapToNext() : SnapToPrev();
    } else {
        StartLerp();
    }
}

void CustomScrollSnap::StartLerp() {
    releasedX_ = contentX();
    targetX_ = restingX();
    lerpStartedAt_ = Time::realNow();
    canvasGroup_->SetBlocksTouches(false);
    isLerping_ = true;
}

void CustomScrollSnap::LateTick() {
    if (!isLerping_) return;

    const float x = Lerp(releasedX_, targetX_, float(Time::realNow() - lerpStartedAt_) * 1000 / lerpTimeMilliSeconds);
    SetContentX(x);
    if (std::abs(x - targetX_) >= 0.001f) return;

    isLerping_ = false;
    canvasGroup_->SetBlocksTouches(true);
    onLerpComplete();
    if (std::exchange(wrapsAfterLerp_, false)) WrapElementAround();
}

void CustomScrollSnap::WrapElementAround() {
    if (cellIndex_ <= 0) {
        cells().back()->object().SetSiblingIndex(0);
        RenumberBy(1);
    } else if (cellIndex_ >= CalculateMaxIndex()) {
        // With three cells 100 wide, index 2 rests at x -200. The front cell goes to the end, the
        // index becomes 1 and x becomes -100, so the same cell stays in view.
        cells().front()->object().SetSiblingIndex(int(content_->object().children().size()));
        RenumberBy(-1);
    }
}

}  // namespace kova
