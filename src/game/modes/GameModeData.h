#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "game/ui/hub/GameModeTheme.h"

namespace kova {

enum class GameMode { StoryMode, ArenaMode, Custom, RankMissionMode };

/// An event goes by its name here in scene names, level ids and resource paths.
enum class ExclusiveEventNames { Undefined, MissionMarisel, MissionMovie };

/// One entry of the hub: what locks it, the theme that it brings, and what choosing it does.
class GameModeData : public Resource {
public:
    static void Describe(TypeBuilder<GameModeData>& type);

    GameMode gameMode = GameMode::StoryMode;
    int targetLevelToUnlock = -1;  ///< The story level to complete first; 0 or less for none.
    std::string lockMessage;       ///< A text, or its key in the localisation table.
    GameModeThemeId themeId = GameModeThemeId::Default;

    virtual bool IsLocked() const;
    /// Opens its view in the hub, which holds on to `self`, the handle to this record.
    virtual void OnGameModeSelected(const Asset<GameModeData>& self);
};

class GameModeData_StoryMode : public GameModeData {
public:
    static void Describe(TypeBuilder<GameModeData_StoryMode>& type);

    int world = 0;
};

class GameModeData_ArenaMode : public GameModeData {};

class GameModeData_RankedMissionMode : public GameModeData {};

class GameModeData_ExclusiveEventMode : public GameModeData {
public:
    static void Describe(TypeBuilder<GameModeData_ExclusiveEventMode>& type);

    ExclusiveEventNames eventName = ExclusiveEventNames::Undefined;
    int eventInfoNumber = 0;            ///< The briefing shown before its first level.
    bool shouldAddLevelToName = false;  ///< Its scenes are "<event>_<level>", not the event's name alone.
    bool showInfoPanelOnFirstLevel = false;

    std::string SceneName(int level) const;  ///< Of its level, from 1.
    /// Opens its view once its levels are at hand; until then, the downloads, where their bundle is on the list.
    void OnGameModeSelected(const Asset<GameModeData>& self) override;
};

/// An entry that leaves the hub for a scene of its own.
class SpecialMissionModeData : public GameModeData {
public:
    static void Describe(TypeBuilder<SpecialMissionModeData>& type);

    std::string sceneName;

    void OnGameModeSelected(const Asset<GameModeData>& self) override;
};

class GameModeData_CNYSpecial : public SpecialMissionModeData {
public:
    GameModeData_CNYSpecial() { sceneName = "CNYLevel"; }
};

class GameModeData_HariRayaSpecial : public SpecialMissionModeData {
public:
    GameModeData_HariRayaSpecial() { sceneName = "HariRayaLevel"; }
};

class GameModeData_MissionMerdeka : public SpecialMissionModeData {
public:
    GameModeData_MissionMerdeka() { sceneName = "MissionMerdeka"; }
};

}  // namespace kova
