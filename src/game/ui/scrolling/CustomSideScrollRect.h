#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace kova {

class Button;
class UIRect;

/// Steps through the active children of a panel with two buttons.
class CustomSideScrollRect : public Component {
public:
    static void Describe(TypeBuilder<CustomSideScrollRect>& type);

    Ref<SceneObject> m_emptyContent;  ///< Optional; shown when there is nothing to step through.
    Ref<UIRect> m_content;
    Ref<Button> m_nextButton;
    Ref<Button> m_previousButton;

    int selectedChild() const { return selectedChild_; }

    /// Starts at the first child. `callback` runs only when there is none.
    void InitializeVariables(const std::function<void()>& callback = {});
    void Next() { Select(selectedChild_ + 1); }
    void Previous() { Select(selectedChild_ - 1); }
    void UpdateContentPos();
    void UpdateButtonInteractable();

private:
    void Select(int child);

    float childWidth_ = 0;
    int activeChildCount_ = 0;
    int selectedChild_ = 0;
};

}  // namespace kova
