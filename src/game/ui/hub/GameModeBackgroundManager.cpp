/*
 * Fades the hub's backdrops in and out as the theme changes. SwitchTo deactivates the current
 * controller, looks up the one for the new theme and activates it, so with transitions the old
 * backdrop fades out while the new one fades in. The first switch, on creation, goes by the theme
 * manager's default id.
 */
#include "game/ui/hub/GameModeBackgroundManager.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace kova {

KOVA_TYPE(GameModeBackgroundThemeController, Component) {
    KOVA_FIELDS(themeId, effects, background, transitionDuration);
}
KOVA_TYPE(GameModeBackgroundManager, Component) { KOVA_FIELDS(backgroundThemeControllers); }

void GameModeBackgroundThemeController::Activate(bool useTransition) {
    effects->Play();
    fade_.Kill();
    if (!background->object().isActive()) {
        background->object().SetActive(true);
        // Only a backdrop that was inactive at full alpha starts from 0, as a fade from 1 to 1
        // would not be seen. One caught while fading out keeps its alpha and turns back from
        // there.
        if (background->alpha() >= 1) background->SetAlpha(0);
    }

    fade_ = Tween::Fade(background, 1, transitionDuration);
    if (!useTransition) fade_.Complete();
}

void GameModeBackgroundThemeController::Deactivate(bool useTransition) {
    effects->Stop();
    fade_.Kill();
    if (!background->object().isActive()) return;

    // The object goes inactive only when the fade has ended, or the backdrop would vanish at once.
    fade_ = Tween::Fade(background, 0, transitionDuration).OnComplete(this, [this] {
        background->object().SetActive(false);
    });
    if (!useTransition) fade_.Complete();
}

void GameModeBackgroundManager::OnCreate() {
    const Ref<GameModeThemeManager> themes = GameModeThemeManager::instance();
    themes->ThemeChangedEvent.Subscribe(this, &GameModeBackgroundManager::OnThemeChanged);
    SwitchTo(themes->defaultThemeId, true);
}

void GameModeBackgroundManager::SwitchTo(GameModeThemeId themeId, bool useTransition) {
    auto& current = currentBackgroundThemeController_;
    if (current) current->Deactivate(useTransition);

    current = nullptr;
    for (const auto& controller : backgroundThemeControllers) {
        // The last controller with the id wins. With none, current stays null and no backdrop
        // takes over.
        if (controller->themeId == themeId) current = controller;
    }
    if (current) current->Activate(useTransition);
}

}  // namespace kova
