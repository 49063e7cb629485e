#pragma once

#include "engine/ui/Toggle.h"
#include "game/framework/views/ViewController.h"

namespace kova {

class Label;

/// One numbered button of a paging panel.
class PageToggle : public Toggle {
public:
    static void Describe(TypeBuilder<PageToggle>& type);

    Ref<Label> pageText;
    Ref<Label> highlightPageText;

    int pageIndex() const { return pageIndex_; }
    void SetPageIndex(int index);  ///< Page 0 is labelled 1.

private:
    int pageIndex_ = 0;
};

/// A row of page numbers that reports which one the player picks.
class PagingPanelController : public ViewController {
public:
    static void Describe(TypeBuilder<PagingPanelController>& type);

    Ref<PageToggle> pageToggleTemplate;
    Ref<ToggleGroup> pageToggleGroup;  ///< The toggles' parent too.

    Event<int> PageChangedEvent;

    int pageTotal() const { return pageTotal_; }
    int previousPageIndex() const { return previousPageIndex_; }
    int currentPageIndex() const { return currentPageIndex_; }

    using ViewController::Initialize;
    void Initialize(int pageTotal);  ///< Starts at the first page, silently.

    void GoToPage(int pageIndex);  ///< Ignores the current page, and one that doesn't exist.
    void GoToPreviousPage() { GoToPage(currentPageIndex_ - 1); }
    void GoToNextPage() { GoToPage(currentPageIndex_ + 1); }

private:
    void GeneratePageToggles();
    void OnPageToggleValueChanged(const PageToggle& sender);

    std::vector<Ref<PageToggle>> pageToggles_;
    int pageTotal_ = 0;
    int previousPageIndex_ = 0;
    int currentPageIndex_ = 0;
};

}  // namespace kova
