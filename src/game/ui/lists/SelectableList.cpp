#include "game/ui/lists/SelectableList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"

namespace kova {

KOVA_TYPE(SelectableRow, Button) { KOVA_FIELDS(selectionHighlight, canvasGroup); }

void SelectableRow::SetIsSelected(bool isSelected) {
    constexpr float kFadeIn = 0.3f;
    isSelected_ = isSelected;
    selectionHighlight->object().SetActive(isSelected);
    if (isSelected) Tween::Fade(selectionHighlight, 1, kFadeIn).From(0);
}

KOVA_TYPE(RowColumn, Component) {
    KOVA_FIELDS(scroller, itemContainer, listItemTemplate, listItemsTransitionInterval, listItemsTransitionDuration,
                listItemsTransitionSlideOffset);
}

void RowColumn::ResetScroller() { scroller->SetVerticalPosition(1); }

Routine RowColumn::ResetScrollerAfterStep() {
    co_await NextPhysicsStep();
    ResetScroller();
}

void RowColumn::BeginTransition() {
    listItemsTransitionSequence_.Kill();
    listItemsTransitionSequence_ = Tween::Sequence(this);
    UISystem::UpdateLayout();  // New rows must know their places before they can slide to them.
}

void RowColumn::AddToTransition(SelectableRow& row, int index) {
    const Ref<UIRect> rect = row.uiRect();
    const float place = rect->anchoredPosition().x;
    // Sideways only, so that a row which is laid out again on its way still ends on its line.
    const auto setX = [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); };

    const float start = float(index) * listItemsTransitionInterval;
    const float duration = listItemsTransitionDuration;
    listItemsTransitionSequence_.At(start, Tween::Fade(row.canvasGroup, 1, duration).From(0))
        .At(start, Tween::Between(rect, place + listItemsTransitionSlideOffset, place, duration, setX));
}

}  // namespace kova
