#pragma once

#include "game/events/framework/GameScript.h"
#include "game/events/framework/GenericEvents.h"

namespace kova {

class Animator;
class AudioClip;
class CameraShakeBehaviour;
class EnemyBoss_Kraken_Body;
class Event_MissionMarisel_KrakenDefeated;
class Event_MissionMarisel_SwitchPlayer;
class ImageFromJson;
class InteractableWeapon;
class KrakenSpawner;
class NPCPlayerBehaviour_Seek;
class ViewController;

// The sea-monster mission's story: Tavro and Sulo, the harbour's old gunner, meet on the pier as the monster comes up;
// Tavro fights it on the pier, and each time it breathes its poison Sulo takes the harbour cannon until the cloud
// clears. Sulo has no character id of his own: he is the squad's member whose id is `Undefined`.

/// The pad and the heroes' panel go as the level opens, and the opening takes over.
class LevelIntro_MissionMarisel : public LevelIntroEvent {
protected:
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

/// The opening, to the start of the fight: the two heroes meet, the scripted tentacles slam the pier, the head rises,
/// and the fight begins with Tavro alone on the pier.
class Event_MissionMarisel_Beginning : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMarisel_Beginning>& type);

    static constexpr std::string_view CutsceneIntro = "Cutscene_Intro";
    static constexpr std::string_view DialogOne = "Dialog_MissionMarisel_Beginning_One";
    static constexpr std::string_view DialogTwo = "Dialog_MissionMarisel_Beginning_Two";
    static constexpr std::string_view DialogThree = "Dialog_MissionMarisel_Beginning_Three";
    static constexpr std::string_view DialogFour = "Dialog_MissionMarisel_Beginning_Four";

    std::string Video_MariselOpeningPath;  ///< None plays when it is empty.
    Asset<AudioClip> themeParkSound;
    Asset<AudioClip> krakenAppearSound;
    Asset<AudioClip> bossFightSound;
    Ref<NPCPlayerBehaviour_Seek> npc_Tavro;
    Ref<NPCPlayerBehaviour_Seek> npc_Sulo;
    Ref<CameraShakeBehaviour> cameraShaker;
    Ref<ViewController> blackScreen;  ///< Closes by itself.
    Ref<SceneObject> backdrop;
    Ref<Component> cameraParent;  ///< Off through the opening, on for the fight.
    Ref<KrakenSpawner> tentacleSpawner;
    Ref<SceneObject> invisibleWall;
    Ref<ViewController> bossWarningView;
    Ref<SceneObject> tavroSpawnPoint;
    Ref<SceneObject> suloSpawnPoint;
    Ref<SceneObject> tavroStartingPoint;
    Ref<SceneObject> suloStartingPoint;
    Ref<SceneObject> coverPoint_Tavro;
    Ref<SceneObject> coverPoint_Sulo;
    Ref<SceneObject> endPoint_Tavro;
    Ref<SceneObject> endPoint_Sulo;
    Ref<SceneObject> tentacleSpawnPointOne;
    Ref<SceneObject> tentacleSpawnPointTwo;
    Ref<SceneObject> cameraFocusPointTentacleOne;
    Ref<SceneObject> cameraFocusPointTentacleTwo;
    Ref<SceneObject> cameraFocusPointHead;
    Ref<SceneObject> cameraFocusPointDialogOne;
    Ref<SceneObject> cameraFocusPointDialogTwo;
    Ref<SceneObject> cameraFocusPointDialogThree;
    std::string mariselTutorialName;
    std::string yoyoHookTutorialName;
    std::string mariselGadgetMenuTutorialName;
    float originalMusicVolume = 1;

    Routine Play() override;
    /// The first level's tutorials follow the opening; the harder levels go without.
    void OnEventEnded() override;

    void RevertCameraToOriginalPoint();
};

/// The first breath: Tavro is caught in it, and Sulo comes to the cannon. From then on the breaths hand the fight
/// from one hero to the other. The head's death leads to the ending whether it ever breathed or not.
class Event_MissionMarisel_SuloDebut : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMarisel_SuloDebut>& type);

    static constexpr std::string_view DialogTavroParalyzed = "Dialog_MissionMarisel_TavroParalyzed";
    static constexpr std::string_view DialogSuloDebut = "Dialog_MissionMarisel_SuloDebut";

    float activationDelay = 1;         ///< Scaled seconds.
    Ref<KrakenSpawner> krakenSpawner;  ///< Must make its head before this event's first frame.
    Ref<SceneObject> suloSpawnPoint;
    Ref<SceneObject> suloLookAtPoint;
    Ref<Event_MissionMarisel_SwitchPlayer> autoSwitchPlayerEvent;
    Ref<Event_MissionMarisel_KrakenDefeated> krakenDefeatedEvent;

    Routine Play() override;

protected:
    void OnFirstFrame() override;
};

/// Hands the fight from Tavro to Sulo at the cannon while the head breathes, and back once the breath is over. The
/// player can't switch heroes on the panel meanwhile. Played many times, so it must outlive each play.
class Event_MissionMarisel_SwitchPlayer : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMarisel_SwitchPlayer>& type);

    float activationDelay = 1;  ///< Scaled seconds.
    Ref<InteractableWeapon> cannon;

    /// The hero this switch hands to: Sulo while the head breathes, Tavro otherwise. The head raises its end-of-breath
    /// event only when a breath phase ends, so a blind swap would send Tavro into the next breath of the same phase.
    static bool ShouldHandToSulo(const EnemyBoss_Kraken_Body* head);

    /// From now on, the end of each breath of this head plays the switch too.
    void Watch(Ref<EnemyBoss_Kraken_Body> head);

    Routine Play() override;

    /// Sulo leaves the cannon and gets his legs back, and the camera lets go of the gun's aim.
    static void ReleaseCannon(const Ref<InteractableWeapon>& cannon, PlayerEntity& sulo);

protected:
    void Tick() override;

private:
    Ref<EnemyBoss_Kraken_Body> head_;
    bool wasBreathing_ = false;
    Ref<PlayerEntity> tavro_;
    Ref<PlayerEntity> sulo_;
};

/// The head sinks, the two heroes meet on the pier's end to watch it go, the camera pulls away for the last shot, and
/// the level is won and recorded.
class Event_MissionMarisel_KrakenDefeated : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMarisel_KrakenDefeated>& type);

    static constexpr std::string_view CutsceneKrakenDefeated = "Cutscene_KrakenDefeated";
    static constexpr std::string_view DialogKrakenDefeated = "Dialog_MissionMarisel_KrakenDefeated";
    static constexpr std::string_view LastShotState = "MoveToLastShot";

    Asset<AudioClip> krakenDefeatedSound;
    Ref<SceneObject> krakenHeadFocusPoint;
    Ref<SceneObject> krakenPosition;
    Ref<CameraShakeBehaviour> cameraShaker;
    Ref<NPCPlayerBehaviour_Seek> npc_Tavro;
    Ref<NPCPlayerBehaviour_Seek> npc_Sulo;
    float startSinkingDelay = 2;  ///< Scaled seconds.
    Ref<KrakenSpawner> krakenSpawner;
    Ref<SceneObject> tavroSpawnPoint;
    Ref<SceneObject> suloSpawnPoint;
    Ref<SceneObject> tavroWinPosePoint;
    Ref<SceneObject> suloWinPosePoint;
    Ref<InteractableWeapon> cannon;
    Ref<Animator> lastShotAnimator;
    float rewardDelay = 6;  ///< Scaled seconds.
    Ref<ViewController> mariselRewardView;
    Ref<ImageFromJson> mariselRewardImage;
    float originalMusicVolume = 1;

    Routine Play() override;
};

}  // namespace kova
