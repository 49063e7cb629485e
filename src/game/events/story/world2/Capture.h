#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

class EnemyCodeAssaultWalker;
class NPCPlayerBehaviour_Seek;
class PlayerEntity;

/// Pirel, alone, walks out into the empty plaza, and a walker comes down on its thrusters in front of him. The level
/// ends there, won, with him caught and the controls kept.
class Event_World_2_Level_15_UnexpectedEncounter : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_15_UnexpectedEncounter>& type);

    static constexpr std::string_view DialogEndMeetUp = "Dialog_World_2_Level_15_endMeetUp";

    Ref<NPCPlayerBehaviour_Seek> npc_Pirel;  ///< Drives the one being played.
    Ref<SceneObject> pirelDestination;
    float pirelReachedDestinationDistance = 2;
    float pirelShockedDelay = 0.7f;
    Ref<EnemyCodeAssaultWalker> robot;  ///< Inactive until it comes down; it never fights here.
    float robotReachDestinationDuration = 1;
    Curve robotMovementTweenCurve = Curve::Linear();
    Ref<SceneObject> robotDestination;
    Ref<PlayerEntity> playerPirel;  ///< Filled in by the script.

    Routine Play() override;
};

}  // namespace kova
