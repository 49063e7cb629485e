#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

class AudioClip;
class DoorTrigger;
class EnemyWavesSpawner;
class EnergyMovingPlatform;
class Enemy_Grax_BossMode;
class Grenade;
class PlayerSpawner;

/// A glass barrier drops behind Tavro on the roof garden. Kalder, in his dash suit, shows himself across the roofs,
/// and the player goes on as him, with the waves let loose, while Tavro waits behind the glass out of harm's way.
class Event_World_3_Level_1_Trap : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_1_Trap>& type);

    static constexpr std::string_view DialogTavroTrapped = "Dialog_World_3_Level_1_Tavro_Trapped";
    static constexpr std::string_view DialogKalderAppear = "Dialog_World_3_Level_1_Kalder_Appear";

    Ref<SceneObject> trapBarrier;
    Ref<PlayerSpawner> playerSpawner_Kalder;
    Asset<AudioClip> kalderDebutMusic;
    Asset<AudioClip> kalderBGM;  ///< Follows the debut music once it has played through.
    Ref<EnemyWavesSpawner> enemyWavesSpawner;

    Routine Play() override;

    /// The dash suit, the first time only: a player who has it already keeps Kalder's gadgets as they are.
    static void InitializeKalderGadgets(PlayerEntity& playerKalder);
    Routine DelayPlayKalderBGM();
};

/// Kalder has thrown the trap's switch: the barrier lifts, the energy platform starts for Tavro, and the level is won.
class Event_World_3_Level_1_TrapSwitchActivated : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_1_TrapSwitchActivated>& type);

    static constexpr std::string_view DialogRescued = "Dialog_World_3_Level_1_Rescued";

    Ref<EnergyMovingPlatform> movingPlatform;
    Ref<SceneObject> movingPlatformFocusPoint;
    Ref<SceneObject> trapBarrier;

    Routine Play() override;
};

/// Someone moved in the dark office.
class Event_World_3_Level_5_Noise : public GameScript {
public:
    static constexpr std::string_view DialogNoise = "Dialog_World_3_Level_5_Noise";

    Routine Play() override;
};

/// A lit window across the street, and the hero turns to it.
class Event_World_3_Level_5_Window : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_5_Window>& type);

    static constexpr std::string_view DialogWindow = "Dialog_World_3_Level_5_Window";

    Ref<SceneObject> lookObject;

    Routine Play() override;
};

/// Kalder sees Grax, who blinds the room with a grenade and is gone; Kalder goes after him alone, the office door is
/// armed to let the squad out, and the window needs no more looking at.
class Event_World_3_Level_5_Kalder : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_5_Kalder>& type);

    static constexpr std::string_view DialogKalder = "Dialog_World_3_Level_5_Kalder";
    static constexpr std::string_view DialogKalder2 = "Dialog_World_3_Level_5_Kalder2";
    static constexpr std::string_view DialogKalder3 = "Dialog_World_3_Level_5_Kalder3";
    static constexpr std::string_view DialogKalder4 = "Dialog_World_3_Level_5_Kalder4";

    Ref<Enemy_Grax_BossMode> grax;
    Ref<Grenade> grenade;
    Ref<DoorTrigger> doorTrigger;
    Ref<Event_World_3_Level_5_Window> windowEvent;

    Routine Play() override;
};

/// Kalder is no longer one of the squad.
class Event_World_3_Level_5_RemoveKalder : public GameScript {
public:
    Routine Play() override;
};

}  // namespace kova
