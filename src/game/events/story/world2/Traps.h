#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

class AudioClip;
class BackgroundMusicController;
class EnemyWavesSpawner;
class EnergyBridge;

/// Once the energy bridge over the smelting pit comes on, the squad walks across in single file behind Tavro into the
/// hall where Vulk waits above, and his guards drop in round them; the level is won on that cliffhanger. It waits for
/// the bridge itself, so it may start as soon as the level runs. A Tavro who makes no headway on the way is put at the
/// trap, so that the ambush always comes.
class Event_World_2_Level_9_Trap : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_9_Trap>& type);

    static constexpr std::string_view DialogCross = "Dialog_World_2_Level_9_3Button";
    static constexpr std::string_view DialogAmbushed = "Dialog_World_2_Level_9_ambushed_part1";
    static constexpr std::string_view DialogSurrounded = "Dialog_World_2_Level_9_ambushed_part2";

    Ref<EnergyBridge> energyBridge;
    Ref<SceneObject> energyBridgeFocusPoint;
    Ref<NPCPlayerBehaviour_Seek> npc_Tavro;
    Ref<NPCPlayerBehaviour_Seek> npc_Dunmo;
    Ref<NPCPlayerBehaviour_Seek> npc_Pirel;
    Ref<SceneObject> trapDestination;
    Ref<SceneObject> npc_Vulk;  ///< Only a figure, inactive until the bridge comes on.
    Ref<EnemyWavesSpawner> enemyAmbushSpawner;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> dangerMusic;

    Ref<PlayerEntity> entity_Tavro;  ///< These three are looked up when the bridge comes on.
    Ref<PlayerEntity> entity_Dunmo;
    Ref<PlayerEntity> entity_Pirel;

    Routine Play() override;
};

}  // namespace kova
