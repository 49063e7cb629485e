/*
 * Fills the tutorial panel with a picture and two texts, found by the tutorial's name in the
 * current language, and then opens it.
 */
#include "game/events/framework/TutorialPanelController.h"

#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

namespace {

void ShowText(const Ref<Label>& label, const std::string& key) {
    // A missing key blanks the label, so that the words of the tutorial shown before do not stay
    // on it.
    if (label) label->SetText(LocalizationManager::HasKey(key) ? LocalizationManager::Localize(key) : "");
}

}  // namespace

KOVA_TYPE(TutorialPanelController, UIViewController) { KOVA_FIELDS(imageTutorial, textTitle, textCaption); }

Asset<Sprite> TutorialPanelController::LoadTutorialImage(std::string_view tutorialName) {
    // The language is a folder in the path: if it reads "en", the picture for "DashBoots" is
    // "Tutorials/en/DashBoots".
    return Resources::Load<Sprite>(fmt::format("{}/{}/{}", TutorialImageDirectoryInResources,
                                               LocalizationManager::currentLanguage(), tutorialName));
}

void TutorialPanelController::Show(std::string_view tutorialName) {
    imageTutorial->SetSprite(LoadTutorialImage(tutorialName));
    ShowText(textTitle, fmt::format("{}_Title", tutorialName));
    ShowText(textCaption, fmt::format("{}_Text", tutorialName));
    Show();
}

}  // namespace kova
