#pragma once

#include "game/events/framework/GenericEvents.h"

namespace kova {

class AudioClip;
class AutoFalling;
class AutoRandomRotate;
class BackgroundMusicController;
class Camera;
class CameraShakeBehaviour;
class NPCDivingBehaviour;
class PlayerDiveController;
class PlayerSpawner;
class SkyRingSpawner;
class ViewController;

/// The free fall begins: the aeroplane is left behind, the opening film plays, the letterbox closes on the dive and
/// the rings start to come.
class Event_MissionMovie_Beginning : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_Beginning>& type);

    std::string Video_MovieOpeningPath;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> divingMusic;
    Ref<SceneObject> countdownTimer;
    Ref<PlayerSpawner> dunmoSpawner;
    Ref<SceneObject> skyRingSpawner;
    Ref<SceneObject> backdrop;
    Ref<GameEventObject> dunmoInTroubleEvent;
    Ref<ViewController> letterBox;  ///< Closes by itself.
    Ref<SceneObject> aeroplane;
    Vec3 aeroplaneSpawnOffset;
    Ref<GameEventObject> tutorialEvent;
    Ref<SceneObject> cameraTarget;
    Ref<Camera> mainCamera;

    Routine Play() override;

protected:
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

/// Dunmo tumbles into view out of control, and Tavro must bring him the parts that will fix his pack.
class Event_MissionMovie_SkydivingDunmoAppears : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_SkydivingDunmoAppears>& type);

    static constexpr std::string_view DialogDunmoAppears = "Dialog_MissionMovie_SkydivingDunmoAppears";
    static constexpr std::string_view DialogDunmoInTrouble = "Dialog_MissionMovie_DunmoInTrouble";

    Ref<GameEventObject> solvedDunmoProblemEvent;
    Ref<CameraShakeBehaviour> cameraShaker;
    Ref<NPCDivingBehaviour> npc_Dunmo;
    Ref<PlayerSpawner> dunmoSpawner;
    Ref<SceneObject> dunmoRingSpawner;
    Vec3 dunmoDownwardForce;
    float dunmoFallFastDuration = 2;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> troubleMusic;
    Vec3 initialDownwardForce;  ///< Dunmo's ordinary fall, remembered the first time he drops fast.
    Ref<SceneObject> cameraTarget;
    Ref<Camera> mainCamera;

    Routine Play() override;

protected:
    void OnTornDown() override;

private:
    void DropFast();

    bool hasRememberedForce_ = false;
};

/// Every part is in: Dunmo steadies and waits for Tavro to come alongside.
class Event_MissionMovie_TavroCollectEnoughParts : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_TavroCollectEnoughParts>& type);

    static constexpr std::string_view Dialog = "Dialog_MissionMovie_TavroCollectEnoughParts";

    Ref<SkyRingSpawner> tavroRingSpawner;
    Ref<SceneObject> dunmoRingSpawner;
    Ref<NPCDivingBehaviour> npc_Dunmo;
    Vec3 dunmoDownwardForce;
    Ref<PlayerDiveController> tavro_DiveController;
    Ref<GameEventObject> fixingDunmoEvent;

    Routine Play() override;

protected:
    void OnTornDown() override;
};

/// The two mend Dunmo's pack side by side; Dunmo opens his canopy and drops behind, and the aeroplane comes round
/// beneath Tavro.
class Event_MissionMovie_FixingDunmo : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_FixingDunmo>& type);

    static constexpr std::string_view Dialog = "Dialog_MissionMovie_FixingDunmo";

    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> divingMusic;
    Ref<SkyRingSpawner> tavroRingSpawner;
    Ref<NPCDivingBehaviour> npc_Dunmo;
    Vec3 forceEqualWithTavro;
    Vec3 forceToMoveBehind;
    float tavroMoveFirstDuration = 2;
    Ref<AutoFalling> aeroplane;
    Vec3 aeroplaneVelocity;
    Ref<AutoRandomRotate> dunmoMovement;

    Routine Play() override;
};

/// Tavro lands on the aeroplane's back, which wins the level.
class Event_MissionMovie_LandOnAirplane : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_LandOnAirplane>& type);

    static constexpr std::string_view Dialog = "Dialog_MissionMovie_LandOnAirplane";

    Ref<ViewController> blackFader;

    Routine Play() override;
};

/// The free fall's intro hands over to the jump itself, with no stick or heroes' panel in between.
class LevelIntro_MissionMovie_1 : public LevelIntroEvent {
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

}  // namespace kova
