#pragma once

#include <vector>

#include "game/events/framework/GameScript.h"
#include "game/events/framework/GenericEvents.h"

namespace kova {

class AudioClip;
class EnemyActivationTrigger;
class GenericEnemy;
class PlayerSpawner;

/// Serrin warns Tavro, saves him from the blast, and the player goes on as her while the guards come in one by one.
class Event_MissionMovie_SerrinDebut : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_SerrinDebut>& type);

    static constexpr std::string_view DialogSerrinWarnsTavro = "Dialog_MissionMovie_SerrinWarnsTavro";
    static constexpr std::string_view DialogTavroSaved = "Dialog_MissionMovie_TavroSaved";
    static constexpr std::string_view DialogSwitchToSerrin = "Dialog_MissionMovie_SwitchToSerrin";

    Ref<PlayerSpawner> playerSpawner_Serrin;
    Ref<EnemyActivationTrigger> enemyActivate;
    Ref<SceneObject> camExplosion;
    Ref<SceneObject> camIB;
    Asset<AudioClip> serrinDebutMusic;
    Asset<AudioClip> serrinBGM;
    Ref<SceneObject> serrinCheckpoint;
    std::vector<ReactionList<>> explosionEvent;

    Routine Play() override;

    static void InitializeSerrinGadgets(PlayerEntity& serrin);
    Routine DelayPlaySerrinBGM();
};

/// Tavro takes over from whoever has come this far, at the place the scene keeps for him.
class Event_MissionMovie_TavroProceed : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_TavroProceed>& type);

    Ref<SceneObject> moveTavroHere;
    Ref<PlayerSpawner> playerSpawner_Tavro;

    Routine Play() override;

    static void InitializeTavroGadgets(PlayerEntity& tavro);
};

/// Before the fight, the camera travels the way ahead from the hero along its own path, and back.
class Event_MissionMovie_PreEngage : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_PreEngage>& type);

    static constexpr std::string_view DialogPreEngage = "Dialog_MissionMovie_PreEngage";

    Ref<SceneObject> camTarget;  ///< Carries a waypoint mover.
    Ref<SceneObject> PathNode1;
    float camMoveSpeed = 5;

    Routine Play() override;
};

/// The cargo hold shakes around Dunmo.
class Event_MissionMovie_DunmoInCargoArea : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_DunmoInCargoArea>& type);

    static constexpr std::string_view DialogDunmoInCargoArea = "Dialog_MissionMovie_DunmoInCargoArea";

    std::vector<ReactionList<>> camShakeEvent;

    Routine Play() override;
};

/// The hold's steam traps start, seen from where they are.
class Event_MissionMovie_CargoSteamTraps : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_CargoSteamTraps>& type);

    static constexpr std::string_view DialogCargoSteamTraps = "Dialog_MissionMovie_CargoSteamTraps";

    Ref<SceneObject> camFocus;
    std::vector<ReactionList<>> steamActivate;

    Routine Play() override;
};

/// Tavro holds the hammer men off alone for a moment; then Serrin arrives and takes the fight over.
class Event_MissionMovie_SerrinFights : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_SerrinFights>& type);

    static constexpr std::string_view DialogSerrinFightsOne = "Dialog_MissionMovie_SerrinFightsOne";
    static constexpr std::string_view DialogSerrinFightsTwo = "Dialog_MissionMovie_SerrinFightsTwo";
    static constexpr float TavroAloneDuration = 3;

    Ref<SceneObject> cameraEnemy;
    Ref<PlayerSpawner> playerSpawner_Serrin;
    std::vector<Ref<GenericEnemy>> enemyHammer;
    std::vector<ReactionList<>> explosionEvent;
    std::vector<ReactionList<>> cameraShake;

    Routine Play() override;

    void EnableEnemyAction();
    void DisableEnemyAction();
};

/// Serrin is not yet seen in the hold: she comes in with her debut.
class LevelIntro_MissionMovie_2 : public LevelIntroEvent {
    void OnEventStarted() override;
};

/// Serrin has gone on ahead up the cockpit stairs: she comes back down them when the crew's machines wake.
class LevelIntro_MissionMovie_4 : public LevelIntro_MissionMovie_2 {};

}  // namespace kova
