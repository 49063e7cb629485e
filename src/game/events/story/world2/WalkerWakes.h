#pragma once

#include "engine/audio/AudioClip.h"
#include "game/events/framework/GameScript.h"

namespace kova {

class BackgroundMusicController;
class CameraShakeBehaviour;
class Door;
class EnemyCodeAssaultWalker;

/// The dormant walker wakes in its cradle: the hangar shakes, it stands and strides out to its mark and turns on the
/// side door, which opens, and the one its walker drives bolts through before it. The level is won there with the
/// walker standing, and the controls stay with the script: the win view takes over. The squad can't be hurt from the
/// moment the controls are taken.
class Event_World_2_Level_11_RobotActivated : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_11_RobotActivated>& type);

    static constexpr std::string_view DialogShakes = "Dialog_World_2_Level_11_endLevelCameraShakes";
    static constexpr std::string_view DialogActivated = "Dialog_World_2_Level_11_afterRobotActivated";

    Ref<NPCPlayerBehaviour_Seek> npc_player;
    Ref<Door> door;  ///< Opened by the script, so it must open without a close-up of its own.
    Ref<CameraShakeBehaviour> screenShaker;
    Ref<EnemyCodeAssaultWalker> robot;  ///< Left inactive: it only walks and turns here.
    Ref<SceneObject> robotDestination;
    float robotReachDestinationDuration = 2;
    Ref<SceneObject> playerEscapeDestination;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> dangerMusic;

    Routine Play() override;
};

}  // namespace kova
