#pragma once

#include "engine/audio/AudioClip.h"
#include "game/events/framework/GameScript.h"

namespace kova {

class BackgroundMusicController;
class CameraShakeBehaviour;
class EnemyCodeAssaultWalker;
class ViewController;

/// The walker comes down out of the sky into the arena: the camera goes to where it lands, it drops onto its mark,
/// crouches from the landing, and then the controls come back and the fight is its own.
class Event_World_2_Level_12_RobotAppeared : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_12_RobotAppeared>& type);

    Ref<EnemyCodeAssaultWalker> robot;  ///< Placed where it lands, inactive until the drop.
    Ref<SceneObject> robotLandedFocusPoint;
    Ref<SceneObject> robotLandedPoint;
    Vec3 robotStandbyPositionOffset;  ///< Where it drops from, seen from where it lands.
    float robotLandingDuration = 2;
    Curve robotLandingTweenCurve = Curve::Linear();
    Ref<SceneObject> robotLandedEffect;  ///< Inactive until the landing; may be unset.

    Routine Play() override;
};

/// The walker as a boss: it shows itself with the warning banner and the boss music, and the level is won once it
/// is destroyed and the pair have had their say.
class Event_World_2_Level_13_RobotAppeared : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_13_RobotAppeared>& type);

    static constexpr std::string_view DialogAppears = "Dialog_World_2_Level_13_robotAppears";
    static constexpr std::string_view DialogDefeated = "Dialog_World_2_Level_13_defeatRobot";

    Ref<EnemyCodeAssaultWalker> robot;  ///< Inactive until it shows itself.
    Ref<CameraShakeBehaviour> screenShaker;
    Ref<ViewController> bossWarningViewController;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> bossMusic;

    Routine Play() override;

private:
    bool IsDestroyed() const;
};

}  // namespace kova
