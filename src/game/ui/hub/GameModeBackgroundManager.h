#pragma once

#include "game/ui/hub/GameModeTheme.h"

namespace kova {

class CanvasGroup;
class ParticleSystem;

/// One theme's backdrop, and what drifts in front of it.
class GameModeBackgroundThemeController : public Component {
public:
    static void Describe(TypeBuilder<GameModeBackgroundThemeController>& type);

    GameModeThemeId themeId = GameModeThemeId::Default;
    Ref<ParticleSystem> effects;
    Ref<CanvasGroup> background;
    float transitionDuration = 0.5f;

    /// Either takes over from a fade that is still running.
    void Activate(bool useTransition);
    void Deactivate(bool useTransition);

private:
    Tween fade_;
};

/// Shows the backdrop of the current theme.
class GameModeBackgroundManager : public Component {
public:
    static void Describe(TypeBuilder<GameModeBackgroundManager>& type);

    std::vector<Ref<GameModeBackgroundThemeController>> backgroundThemeControllers;

    void OnCreate() override;

private:
    void OnThemeChanged(const GameModeTheme& theme, bool updateImmediately) { SwitchTo(theme.id, !updateImmediately); }
    void SwitchTo(GameModeThemeId themeId, bool useTransition);

    Ref<GameModeBackgroundThemeController> currentBackgroundThemeController_;
};

}  // namespace kova
