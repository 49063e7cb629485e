/*
 * Builds one toggle for each page and keeps the row and the current index in step. Clicks and
 * direct calls both end in GoToPage, which alone moves the index after setup and raises
 * PageChangedEvent.
 */
#include "game/framework/views/PagingPanelController.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"

namespace kova {

KOVA_TYPE(PageToggle, Toggle) { KOVA_FIELDS(pageText, highlightPageText); }

void PageToggle::SetPageIndex(int index) {
    pageIndex_ = index;
    for (const auto& label : {pageText, highlightPageText}) {
        if (label) label->SetText(std::to_string(index + 1));
    }
}

KOVA_TYPE(PagingPanelController, ViewController) {
    KOVA_FIELDS(pageToggleTemplate, pageToggleGroup);
    KOVA_METHODS(GoToPage, GoToPreviousPage, GoToNextPage);
}

void PagingPanelController::Initialize(int pageTotal) {
    pageTotal_ = pageTotal;
    previousPageIndex_ = currentPageIndex_ = 0;
    GeneratePageToggles();
}

void PagingPanelController::GeneratePageToggles() {
    for (const auto& toggle : std::exchange(pageToggles_, {})) {
        // Detached first, so that an old toggle leaves the row at once, whenever Destroy takes
        // effect.
        toggle->object().SetParent(nullptr);
        toggle->object().Destroy();
    }

    for (int page = 0; page < pageTotal_; ++page) {
        const Ref<PageToggle> toggle = Instantiate(pageToggleTemplate, {.parent = pageToggleGroup->object()});
        pageToggles_.push_back(toggle);
        toggle->SetPageIndex(page);
        toggle->SetIsOn(page == currentPageIndex_);
        toggle->SetGroup(pageToggleGroup);
        // Subscribed last, so that setting up this toggle's own state and group doesn't call its
        // handler.
        toggle->onValueChanged.Subscribe(this, [this, toggle] { OnPageToggleValueChanged(*toggle); });
    }
}

void PagingPanelController::OnPageToggleValueChanged(const PageToggle& sender) {
    if (sender.isOn()) GoToPage(sender.pageIndex());
}

void PagingPanelController::GoToPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= pageTotal_ || pageIndex == currentPageIndex_) return;

    // The index moves before the toggle is switched on. The toggle's handler may call GoToPage
    // again with the same page, which then returns early, so going from 0 to 2 raises one event.
    previousPageIndex_ = std::exchange(currentPageIndex_, pageIndex);
    pageToggles_.at(pageIndex)->SetIsOn(true);
    PageChangedEvent(currentPageIndex_);
}

}  // namespace kova
