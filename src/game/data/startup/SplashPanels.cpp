/*
 * Runs the splash screens as timed routines: each hides its images, waits, fades pictures in and
 * then loads `nextSceneName` if it is set. One controller reuses a single image for a list of
 * sprites, the other reveals several images in turn. `SplashSubsequentSceneController` only fills
 * in the scene name that the second one reads at its end.
 */
#include "game/data/startup/SplashPanels.h"

#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/ui/menus/LanguageSelectionPanelController.h"

namespace kova {

KOVA_TYPE(SplashImageInfo) { KOVA_FIELDS(sprite, duration); }

KOVA_TYPE(SplashImagePanelController, Component) {
    KOVA_FIELDS(splashImage, initialDelay, fadeDuration, nextSceneName, imageInfoList);
    type.Names("nextSceneName", NamedThing::Scene);
}

KOVA_TYPE(SplashImageSequencePanelController, Component) {
    KOVA_FIELDS(images, initialDelay, fadeDuration, nextSceneDelay, nextSceneName);
    type.Names("nextSceneName", NamedThing::Scene);
}

KOVA_TYPE(SplashSubsequentSceneController, Component) { KOVA_FIELDS(panelController); }

Routine SplashImagePanelController::Play() {
    splashImage->SetAlpha(0);
    co_await Seconds(initialDelay);

    for (std::size_t i = 0; i < imageInfoList.size(); ++i) {
        // The first picture needs no fade out, since the image starts transparent. For later ones
        // the sprite is swapped only once the old one is invisible.
        if (i > 0) co_await Tween::Fade(splashImage, 0, fadeDuration);
        splashImage->SetSprite(imageInfoList[i].sprite);
        co_await Tween::Fade(splashImage, 1, fadeDuration);
        co_await Seconds(imageInfoList[i].duration);
    }
    if (!nextSceneName.empty()) GameSceneManager::GoToScene(nextSceneName);
}

Routine SplashImageSequencePanelController::Play() {
    for (const Ref<Image>& image : images) image->SetAlpha(0);
    co_await Seconds(initialDelay);

    // Each fade finishes before the next begins: three images at the default settings take 1 + 3 ×
    // 0.5 + 1 = 3.5 seconds.
    for (std::size_t i = 0; i < images.size(); ++i) co_await Tween::Fade(images[i], 1, fadeDuration);
    co_await Seconds(nextSceneDelay);
    if (!nextSceneName.empty()) GameSceneManager::GoToScene(nextSceneName);
}

void SplashSubsequentSceneController::OnFirstFrame() {
    using namespace ProjectConstants::Scenes;
    panelController->nextSceneName =
        LanguageSelectionPanelController::IsLanguageSelected() ? TITLE : LANGUAGE_SELECTION;
}

}  // namespace kova
