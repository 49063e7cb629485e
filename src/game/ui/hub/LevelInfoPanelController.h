#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

class Label;
class ScrollView;

/// The briefing before a story level or an event, and what starts either.
class LevelInfoPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<LevelInfoPanelController>& type);

    Ref<Label> textLevel;
    Ref<Label> textBriefing;
    Ref<ScrollView> briefingPanelScroller;
    Ref<SceneObject> labelLevel;

    int selectedLevel() const { return selectedLevel_; }
    void SetSelectedLevel(int level);  ///< Forgets an event that was briefed and not started.

    using UIViewController::Show;
    void Show(int level);
    void Show(int level, std::string sceneNameToLoad);  ///< For an event; `level` only picks the briefing.
    void ToggleEventInfoDisplay(bool active);
    void StartLevel();
    void StartLevel(int level);

private:
    void ActivateView() override;
    void ShowBriefing(int level);
    Routine ScrollToTop();

    int selectedLevel_ = 0;
    std::string eventName_;
};

}  // namespace kova
