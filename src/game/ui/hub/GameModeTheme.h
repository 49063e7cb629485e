#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/framework/Singleton.h"

namespace kova {

class Graphic;

enum class GameModeThemeId { Default, Fire, Grey };

struct GameModeThemeStyle {
    static void Describe(TypeBuilder<GameModeThemeStyle>& type);

    std::string id;
    Color color;
};

struct GameModeThemeStyle_Image : GameModeThemeStyle {};

/// The colours that the main menu takes on while a mode is open.
class GameModeTheme : public Resource {
public:
    static void Describe(TypeBuilder<GameModeTheme>& type);

    GameModeThemeId id = GameModeThemeId::Default;
    std::vector<GameModeThemeStyle> styles;

    const GameModeThemeStyle* GetStyle(std::string_view styleId) const;  ///< The last of that id, or null.
};

/// Knows the menu's theme. It must come before its listeners in the scene.
class GameModeThemeManager : public Singleton<GameModeThemeManager> {
public:
    static void Describe(TypeBuilder<GameModeThemeManager>& type);

    GameModeThemeId defaultThemeId = GameModeThemeId::Default;
    std::vector<Asset<GameModeTheme>> themes;

    Event<const GameModeTheme&, bool /*updateImmediately*/> ThemeChangedEvent;

    const Asset<GameModeTheme>& currentTheme() const { return currentTheme_; }
    Asset<GameModeTheme> GetTheme(GameModeThemeId themeId) const;  ///< The last of that id, or none.
    /// Ignores the current theme, and one that it doesn't have.
    void ChangeTheme(GameModeThemeId themeId, bool updateImmediately);

    void OnCreate() override { currentTheme_ = GetTheme(defaultThemeId); }

private:
    Asset<GameModeTheme> currentTheme_;
};

/// The base of what follows one style of the theme. A theme without that style leaves it as it is.
class GameModeThemeBinder : public Component {
public:
    static void Describe(TypeBuilder<GameModeThemeBinder>& type);

    std::string styleId;
    float transitionDuration = 0.5f;
    bool applyStyleOnStart = false;

    void OnCreate() override;
    void OnFirstFrame() override;

protected:
    virtual void OnGameModeThemeChanged(const GameModeTheme& theme, bool updateImmediately);
    virtual void ApplyStyle(const GameModeThemeStyle& /*style*/, bool /*useTransition*/) {}
};

class GameModeThemeBinder_Graphic : public GameModeThemeBinder {
public:
    static void Describe(TypeBuilder<GameModeThemeBinder_Graphic>& type);

    Ref<Graphic> graphic;  ///< The one on its object, when not set.

    void OnCreate() override;

private:
    void ApplyStyle(const GameModeThemeStyle& style, bool useTransition) override;

    Tween tint_;
};

}  // namespace kova
