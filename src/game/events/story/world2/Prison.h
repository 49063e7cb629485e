#pragma once

#include <vector>

#include "game/events/framework/GameScript.h"

namespace kova {

class CameraShakeBehaviour;
class Door;
class GenericEnemy;

/// Serrin finds Dunmo in his cell, and the level is won.
class Event_World_2_Level_16_DunmoRescued : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_16_DunmoRescued>& type);

    static constexpr std::string_view DialogMeetDunmo = "Dialog_World_2_Level_16_meetDunmo";

    Ref<SceneObject> npc_Dunmo;  ///< Where he is held.

    Routine Play() override;
};

/// Both doors of the long bridge slam and the guard droid comes for the pair; only the one being played keeps his
/// panel on the HUD while it lasts.
class Event_World_2_Level_16_FightOnTheBridge : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_16_FightOnTheBridge>& type);

    static constexpr std::string_view DialogMeetBusterDroid = "Dialog_World_2_Level_16_meetBusterDroid";

    Ref<GenericEnemy> enemyGuard;
    Ref<Door> bridgeDoor1;
    Ref<Door> bridgeDoor2;

    Routine Play() override;
};

/// The alarm shakes every cell door open at once, and the camera draws back over the yard for the run out.
class Event_World_2_Level_17_PrisonBreak : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_17_PrisonBreak>& type);

    static constexpr std::string_view DialogAfterGateOpen = "Dialog_World_2_Level_17_afterGateOpen";

    std::vector<Ref<Door>> doors;
    float initialDelay = 3;
    Ref<CameraShakeBehaviour> screenShaker;
    float cameraDistance = -25;

    Routine Play() override;
};

}  // namespace kova
