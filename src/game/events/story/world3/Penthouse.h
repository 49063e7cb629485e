#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

class AudioClip;
class EnemyBoss_Vulk;
class NPCPlayerBehaviour;
class PlayerActionTrigger;
class SwitchableObject;
class ViewController;

/// The squad walks out onto the penthouse floor and meets Vulk and Grax. Grax darts for the roof ladder and up it,
/// Kalder runs after him, and behind a blink of the screen both are gone; Vulk squares up to Tavro and Serrin, and
/// the fight is next. A walker who gets nowhere on the way in is put at its mark, so that the meeting always comes.
class Event_World_3_Level_22_Encounter : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_22_Encounter>& type);

    static constexpr std::string_view DialogOpening = "Dialog_World_3_Level_22_Opening";
    static constexpr std::string_view DialogEncounter = "Dialog_World_3_Level_22_Encounter";
    static constexpr std::string_view DialogVulkFaceoff = "Dialog_World_3_Level_22_Vulk_Faceoff";

    Ref<NPCPlayerBehaviour_Seek> npc_Serrin;
    Ref<NPCPlayerBehaviour_Seek> npc_Tavro;
    Ref<NPCPlayerBehaviour_Seek> npc_Kalder;
    Ref<SceneObject> destination_Serrin;
    Ref<SceneObject> destination_Tavro;
    Ref<SceneObject> destination_Kalder;
    Ref<SceneObject> entity_Vulk;
    Ref<SceneObject> entity_Grax;
    Ref<GameEventObject> eventFightStarted;
    Ref<SceneObject> ladderFoot;  ///< Optional: where the two run to, before the blink.
    Ref<SceneObject> ladderTop;   ///< Where Grax goes out of sight up the ladder.
    float graxDashDuration = 0.5f;
    float graxClimbDuration = 0.7f;

    Routine Play() override;

private:
    Routine SeeThemOff();
    void SendOff();

    Ref<PlayerEntity> entity_Tavro;
    Ref<PlayerEntity> entity_Serrin;
    Ref<PlayerEntity> entity_Kalder;
};

/// The floor is closed off and Vulk wakes; Tavro fights him, with Serrin at his side under her own steam.
class Event_World_3_Level_22_FightStarted : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_22_FightStarted>& type);

    Ref<NPCPlayerBehaviour> npc_Serrin;
    Ref<EnemyBoss_Vulk> entityVulk;
    Ref<SwitchableObject> stageBarrierSwitch;
    Ref<ViewController> bossWarningViewController;
    Asset<AudioClip> battleMusic;
    float battleCameraDistance = -10;

    Routine Play() override;
};

/// Vulk is down: Serrin rejoins, nobody can be hurt any more, and the level is won.
class Event_World_3_Level_22_VulkDefeated : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_22_VulkDefeated>& type);

    static constexpr std::string_view DialogVulkDefeated = "Dialog_World_3_Level_22_Vulk_Defeated";

    Ref<SceneObject> entity_Vulk;
    Ref<NPCPlayerBehaviour> npc_Serrin;

    Routine Play() override;
};

/// The tower locks down: the run down the stairwell is armed, and its first gate drops at once.
class Event_World_3_Level_23_Death_Run : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_23_Death_Run>& type);

    static constexpr std::string_view DialogDeathRun = "Dialog_World_3_Level_23_Death_Run";

    Ref<PlayerActionTrigger> deathRunTrigger;
    Ref<SceneObject> lockdownGate;
    Ref<SceneObject> gateDirection;  ///< The gate's closed pose.

    Routine Play() override;
};

}  // namespace kova
