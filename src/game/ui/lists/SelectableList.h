#pragma once

#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"

namespace kova {

class CanvasGroup;
class Image;
class ScrollView;

/// A tappable row that lights up while it is the selected one.
class SelectableRow : public Button {
public:
    static void Describe(TypeBuilder<SelectableRow>& type);

    Ref<Image> selectionHighlight;
    Ref<CanvasGroup> canvasGroup;

    bool isSelected() const { return isSelected_; }
    void SetIsSelected(bool isSelected);

    virtual void UpdateContent() {}

private:
    bool isSelected_ = false;
};

/// What a `SelectableList` is, whatever its rows: a scrolling column in which they arrive one after another.
class RowColumn : public Component {
public:
    static void Describe(TypeBuilder<RowColumn>& type);

    Ref<ScrollView> scroller;
    Ref<SceneObject> itemContainer;
    Ref<SceneObject> listItemTemplate;
    float listItemsTransitionInterval = 0.1f;
    float listItemsTransitionDuration = 0.2f;
    float listItemsTransitionSlideOffset = 100;

    void ResetScroller();

protected:
    void BeginTransition();
    void AddToTransition(SelectableRow& row, int index);
    Routine ResetScrollerAfterStep();

private:
    Tween listItemsTransitionSequence_;
};

/// A column of `Row`s, of which a tap selects one.
template <std::derived_from<SelectableRow> Row>
class SelectableList : public RowColumn {
public:
    Event<Row&> ListItemSelectedEvent;

    const std::vector<Ref<Row>>& listItems() const { return listItems_; }
    Ref<Row> selectedListItem() const { return selectedListItem_; }

    /// An index outside the list changes nothing.
    void SelectListItem(int index) {
        if (index < 0 || index >= std::ssize(listItems_)) return;
        selectedListItem_ = listItems_[index];
        for (const Ref<Row>& row : listItems_) row->SetIsSelected(row == selectedListItem_);
        OnListItemSelected();
    }

    void UpdateListItemsContent() {
        for (const Ref<Row>& row : listItems_) row->UpdateContent();
    }

    void ClearListItems() {
        for (const Ref<Row>& row : std::exchange(listItems_, {})) {
            row->object().SetActive(false);  // It lasts until the frame ends, and must give up its place now.
            row->object().Destroy();
        }
    }

protected:
    virtual void OnListItemSelected() { ListItemSelectedEvent(*selectedListItem_); }

    template <class Data>
    void AddRow(Data data) {
        const Ref<Row> row = Instantiate(listItemTemplate, {.parent = itemContainer})->template Get<Row>();
        row->Initialize(std::move(data));
        row->onClick.Subscribe(this, [this, row] { OnListItemClicked(row); });
        listItems_.push_back(row);
    }

    /// Brings in the first `count` rows; the others are simply there.
    void TransitionListItems(int count = std::numeric_limits<int>::max()) {
        BeginTransition();
        for (int i = 0; i < count && i < std::ssize(listItems_); ++i) AddToTransition(*listItems_[i], i);
    }

    /// -1 when no row fits.
    template <class Predicate>
    int IndexOfRow(Predicate fits) const {
        const auto found = std::ranges::find_if(listItems_, fits);
        return found == listItems_.end() ? -1 : int(found - listItems_.begin());
    }

private:
    void OnListItemClicked(Ref<Row> clicked) {
        SelectListItem(IndexOfRow([&](const Ref<Row>& row) { return row == clicked; }));
    }

    std::vector<Ref<Row>> listItems_;
    Ref<Row> selectedListItem_;
};

}  // namespace kova
