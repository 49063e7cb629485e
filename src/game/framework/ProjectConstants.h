// The names that code and content must agree on: scenes, layers, tags, sorting layers and resource folders.
#pragma once

#include "game/framework/SceneNames.h"

/// What each layer is for. Content uses the same names in mixed case ("PlayerAttack"); their order, and which of them
/// meet, are set in content/Settings/Layers.yaml. Friend and foe are told apart by entity tags, so attacks meet both.
namespace kova::ProjectConstants::Layers {

enum Layer : int {
    DEFAULT,        ///< Solid, and nothing more. Meets every layer that takes part in physics.
    GROUND,         ///< Floors, ledges, platforms and belts.
    WALL,           ///< Walls and doors: they stop bodies, shots and sight.
    PROP,           ///< Solid things to push, grab, break, shoot or hook.
    BOUNDARY,       ///< Invisible fences: they stop bodies, but neither shots nor sight.
    PLAYER,         ///< The squad's bodies, which pass through each other.
    COMPANION,      ///< Friendly robots and decoys, which never stand in the squad's way.
    ENEMY,          ///< Enemy bodies and their hurt boxes.
    PLAYER_ATTACK,  ///< Our shots, blows and blasts.
    ENEMY_ATTACK,   ///< Theirs.
    HAZARD,         ///< The level's own harmful volumes: lasers, flames, pits.
    SHIELD,         ///< Barriers that catch attacks and hazards, and let bodies through.
    TRIGGER,        ///< Zones that notice bodies and props, but no attack or sensor: plates, checkpoints, story beats.
    INTERACTABLE,   ///< The zone in which the action button works on something.
    PICKUP,         ///< Currency and items: they rest on the level and notice the squad.
    SENSOR,         ///< A volume that a body carries to notice other bodies, props, interactables and pick-ups.
    DEBRIS,         ///< Bounces off the level and touches nothing else.
    EFFECT,         ///< Seen and never touched, like the three below.
    UI,
    MINIMAP,  ///< Seen only by the minimap's camera.
    PREVIEW,  ///< Models that pose in a menu.
};

}  // namespace kova::ProjectConstants::Layers

namespace kova::ProjectConstants::Tags {

inline constexpr char UNTAGGED[] = "Untagged";
inline constexpr char MAIN_CAMERA[] = "MainCamera";
inline constexpr char PLAYER[] = "Player";
inline constexpr char ENEMY[] = "Enemy";
inline constexpr char BREAKABLE[] = "Breakable";
inline constexpr char DISABLE_PLATFORM_LEAP[] = "DisablePlatformLeap";  ///< Ground whose edge nobody leaps off.

}  // namespace kova::ProjectConstants::Tags

/// The sort order at which each band of canvases starts, from back to front.
namespace kova::ProjectConstants::SortingLayers {

inline constexpr int BACKGROUND = -100;
inline constexpr int DEFAULT = 0;  ///< Menus and the HUD.
inline constexpr int PANEL = 100;
inline constexpr int DIALOG = 200;
inline constexpr int MESSAGE_BOX = 300;
inline constexpr int SCENE_TRANSITION = 400;
inline constexpr int DEBUG_OVERLAY = 500;

}  // namespace kova::ProjectConstants::SortingLayers

/// Resource folders, without a closing slash.
namespace kova::ProjectConstants::Paths {

inline constexpr char ACHIEVEMENT_ICONS[] = "Achievement/Icons";
inline constexpr char ACHIEVEMENT_OBJECTS[] = "Achievement/AchievementObjects";
inline constexpr char ARENA_CHARACTER_SELECTION[] = "Arena/Images/CharacterSelection";
inline constexpr char ARENA_LEVEL_DATA[] = "Arena/Data/LevelData";
inline constexpr char ARENA_PORTRAITS[] = "Arena/Images/Players";
inline constexpr char ARENA_PREVIEWS[] = "Arena/Images/Arena";
inline constexpr char COSTUME_IMAGES[] = "Items/Images/Costumes";
inline constexpr char DIALOG_DATA[] = "Dialog/Data";
inline constexpr char DIALOG_ICONS[] = "Dialog/Icons";
inline constexpr char DIALOG_IMAGES[] = "Dialog/Images";
inline constexpr char ENEMY_ICONS[] = "Enemy/Icons";
inline constexpr char GADGET_ICONS[] = "Gadgets/Icons";
inline constexpr char GADGET_TEMPLATES[] = "Gadgets/Prefabs";
inline constexpr char GAME_EVENTS[] = "GameEvents";
inline constexpr char ITEM_DEFINITIONS[] = "Items/Data/ItemDefinitions";
inline constexpr char ITEM_DESCRIPTIONS[] = "Items/Data/ItemDescriptions";
inline constexpr char ITEM_ICONS[] = "Items/Images/Icons";
inline constexpr char ITEM_OBJECTS[] = "Items/Objects";
inline constexpr char LEVEL_INFO[] = "LevelInfo";
inline constexpr char MISSION_DATA[] = "Mission/Data";
inline constexpr char MISSION_ICONS[] = "Mission/Icons";
inline constexpr char MISSION_OBJECTS[] = "Mission/MissionObjects";
inline constexpr char PLAYER_ICONS[] = "Players/Icons";
inline constexpr char PLAYER_MODELS[] = "Players/Models";
inline constexpr char PLAYER_TEMPLATES[] = "Players/Prefabs";
inline constexpr char RANKED_MISSION_DATA[] = "RankedMission/Data";
inline constexpr char RANKED_REWARD_IMAGES[] = "RankedMission/Images/RewardSelection";
inline constexpr char STORE_ICONS[] = "Store/Icons";
inline constexpr char TUTORIALS[] = "Tutorials";
inline constexpr char UPGRADE_DATA[] = "UpgradeItems/Data";
inline constexpr char UPGRADE_ICONS[] = "UpgradeItems/Icons";
inline constexpr char UPGRADE_INFO[] = "UpgradeItems/Info";
inline constexpr char WEAPON_ICONS[] = "Weapons/Icons";
inline constexpr char WEAPON_TEMPLATES[] = "Weapons/Prefabs";

}  // namespace kova::ProjectConstants::Paths
