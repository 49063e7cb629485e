/*
 * Shows one child of a content panel at a time by sliding the panel sideways.
 * InitializeVariables() counts the active children and derives the width of one, and Select() then
 * moves the content and sets which buttons respond. Call InitializeVariables() again when children
 * are added, removed or switched on or off, since count and width are kept from the last call.
 */
#include "game/ui/scrolling/CustomSideScrollRect.h"

#include "engine/core/Log.h"
#include "engine/ui/Control.h"

namespace kova {

KOVA_TYPE(CustomSideScrollRect, Component) {
    KOVA_FIELDS(m_emptyContent, m_content, m_nextButton, m_previousButton);
    KOVA_METHODS(Next, Previous);
    type.Method("InitializeVariables", [](CustomSideScrollRect& self) { self.InitializeVariables(); });
}

void CustomSideScrollRect::InitializeVariables(const std::function<void()>& callback) {
    if (!m_content) return;

    activeChildCount_ =
        int(std::ranges::count_if(m_content->object().children(), [](const auto& child) { return child->isActive(); }));
    Log::Info("{} child count", activeChildCount_);

    const bool isEmpty = activeChildCount_ == 0;
    if (m_emptyContent) m_emptyContent->SetActive(isEmpty);
    m_content->object().SetActive(!isEmpty);
    for (const Ref<Button>& button : {m_nextButton, m_previousButton}) {
        if (button) button->object().SetActive(activeChildCount_ > 1);
    }
    if (isEmpty) {
        if (callback) callback();
        return;
    }

    // The division relies on the empty case having returned, and on children of equal width
    // filling the content: 900 over 3 gives 300, and child 2 then rests at x -600.
    childWidth_ = m_content->size().x / float(activeChildCount_);
    Log::Info("{} content width", m_content->size().x);
    Log::Info("{} child width", childWidth_);
    Select(0);
}

void CustomSideScrollRect::Select(int child) {
    // Before InitializeVariables() has run the count is 0, so every index is refused.
    if (!m_content || child < 0 || child >= activeChildCount_) return;

    selectedChild_ = child;
    UpdateContentPos();
    UpdateButtonInteractable();
}

void CustomSideScrollRect::UpdateContentPos() {
    const float x = childWidth_ * float(selectedChild_);
    Log::Info("{} current xpos", x);
    m_content->SetAnchoredPosition({-x, 0});
}

void CustomSideScrollRect::UpdateButtonInteractable() {
    if (m_nextButton) m_nextButton->SetInteractable(selectedChild_ + 1 < activeChildCount_);
    if (m_previousButton) m_previousButton->SetInteractable(selectedChild_ > 0);
}

}  // namespace kova
