/*
 * Holds the menu's themes and passes a change of theme on to what is drawn in its colours.
 * ChangeTheme stores the new theme and raises ThemeChangedEvent; a binder then looks up its
 * styleId in that theme and applies the style it finds. Binders subscribe on creation, and with
 * applyStyleOnStart they also read the current theme on their first frame.
 */
#include "game/ui/hub/GameModeTheme.h"

#include <ranges>

#include "engine/ui/Graphic.h"

namespace kova {

KOVA_ENUM(GameModeThemeId, Default, Fire, Grey);

KOVA_TYPE(GameModeThemeStyle) { KOVA_FIELDS(id, color); }
KOVA_TYPE(GameModeTheme, Resource) { KOVA_FIELDS(id, styles); }
KOVA_TYPE(GameModeThemeManager, Component) { KOVA_FIELDS(defaultThemeId, themes); }
KOVA_TYPE(GameModeThemeBinder, Component) { KOVA_FIELDS(styleId, transitionDuration, applyStyleOnStart); }
KOVA_TYPE(GameModeThemeBinder_Graphic, GameModeThemeBinder) { KOVA_FIELDS(graphic); }

const GameModeThemeStyle* GameModeTheme::GetStyle(std::string_view styleId) const {
    // Searching from the back lets a later entry override an earlier one of the same id. The
    // returned pointer leads into styles, so it holds only while that vector is unchanged.
    for (const GameModeThemeStyle& style : std::views::reverse(styles)) {
        if (style.id == styleId) return &style;
    }
    return nullptr;
}

Asset<GameModeTheme> GameModeThemeManager::GetTheme(GameModeThemeId themeId) const {
    for (const Asset<GameModeTheme>& theme : std::views::reverse(themes)) {
        if (theme->id == themeId) return theme;
    }
    return nullptr;
}

void GameModeThemeManager::ChangeTheme(GameModeThemeId themeId, bool updateImmediately) {
    const Asset<GameModeTheme> theme = GetTheme(themeId);
    if (!theme || theme == currentTheme_) return;

    // Stored before the event is raised, so that a listener asking for currentTheme() gets the new
    // theme.
    currentTheme_ = theme;
    ThemeChangedEvent(*theme, updateImmediately);
}

void GameModeThemeBinder::OnCreate() {
    GameModeThemeManager::instance()->ThemeChangedEvent.Subscribe(this, &GameModeThemeBinder::OnGameModeThemeChanged);
}

void GameModeThemeBinder::OnFirstFrame() {
    if (!applyStyleOnStart) return;
    if (const auto* style = GameModeThemeManager::instance()->currentTheme()->GetStyle(styleId)) {
        ApplyStyle(*style, false);
    }
}

void GameModeThemeBinder::OnGameModeThemeChanged(const GameModeTheme& theme, bool updateImmediately) {
    // The flag turns round here: the event says whether to update at once, ApplyStyle whether to
    // use a transition.
    if (const auto* style = theme.GetStyle(styleId)) ApplyStyle(*style, !updateImmediately);
}

void GameModeThemeBinder_Graphic::OnCreate() {
    GameModeThemeBinder::OnCreate();
    if (!graphic) graphic = Get<Graphic>();
}

void GameModeThemeBinder_Graphic::ApplyStyle(const GameModeThemeStyle& style, bool useTransition) {
    // A tint still running would go on writing its own colour over the new one.
    tint_.Kill();
    if (useTransition) {
        tint_ = Tween::Tint(graphic, style.color, transitionDuration);
    } else {
        graphic->SetColor(style.color);
    }
}

}  // namespace kova
