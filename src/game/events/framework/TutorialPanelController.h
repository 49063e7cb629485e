#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

class Image;
class Label;
class Sprite;

/// Shows one tutorial's picture until the player closes it.
class TutorialPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<TutorialPanelController>& type);

    static constexpr std::string_view TutorialImageDirectoryInResources = "Tutorials";

    Ref<Image> imageTutorial;
    // Optional. Our pictures hold no words: those are the texts "<tutorial>_Title" and "<tutorial>_Text".
    Ref<Label> textTitle;
    Ref<Label> textCaption;

    static Asset<Sprite> LoadTutorialImage(std::string_view tutorialName);  ///< In the current language, or none.

    using UIViewController::Show;
    void Show(std::string_view tutorialName);  ///< Opens even without a picture.
};

}  // namespace kova
