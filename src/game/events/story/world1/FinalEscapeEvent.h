#pragma once

#include <vector>

#include "game/events/framework/GameScript.h"

namespace kova {

class AudioClip;
class BackgroundMusicController;
class Collider;
class CollisionMessageRelay;
class Door;
class EndingEvent;
class LevelCountdownTimerController;
class StayTriggerSwitch;

/// The timed escape that closes the story. Dunmo starts hacking a terminal; Tavro runs the corridor to Pirel, picks
/// him up and carries him on; then Dunmo catches up and makes for the destination, where the ending plays. One
/// countdown covers the running; a revival after a game over starts the stage reached again, through a fresh copy of
/// this event with a countdown of its own. The escape holds the event queue from start to end.
class FinalEscapeEvent : public GameScript {
public:
    static void Describe(TypeBuilder<FinalEscapeEvent>& type);

    enum class State { DunmoHacking, TavroEscape, TavroAndPirelEscape, DunmoCatupUp };

    static constexpr std::string_view DialogDunmoHacking = "Dialog_FinalEscape_DunmoHacking";
    static constexpr std::string_view DialogEscapeWithPirel = "Dialog_FinalEscape_EscapeWithPirel";
    static constexpr std::string_view DialogDunmoCatchUp = "Dialog_FinalEscape_DunmoCatchUp";

    Ref<EndingEvent> endingEvent;
    Ref<StayTriggerSwitch> hackTerminal;
    Ref<SceneObject> escapeStartPointPart1_Tavro;
    Ref<SceneObject> escapeStartPointPart2_Tavro;
    Ref<SceneObject> escapeStartPointPart2_Pirel;
    Ref<CollisionMessageRelay> escapePart2CheckPoint;
    Ref<SceneObject> rushCorridor;  ///< The corridor's doors are its children, the first of them opening last.
    Ref<CollisionMessageRelay> dunmoCatchUpCheckpoint;
    Ref<SceneObject> dunmoCatchUpSpawnPoint;
    Ref<SceneObject> tavroWaitingPoint;
    Ref<CollisionMessageRelay> destinationCheckpoint;
    float escapeTimeTotal = 30;  ///< For the whole run, and for a run started again in its first stage.
    float escapeTime_TavroAndPirel = 10;
    float escapeTime_Dunmo = 10;
    Ref<Door> rushCorridorEntrance;
    Ref<Door> blockDoor;
    Ref<BackgroundMusicController> backgroundMusicController;
    Asset<AudioClip> escapeMusic;
    State state = State::DunmoHacking;  ///< A scene may start later on.

    void OnEventStarted() override;
    Routine Play() override;

    bool reachedEscapePart2CheckPoint() const { return reachedEscapePart2CheckPoint_; }
    bool pickedUpPirel() const { return pickedUpPirel_; }
    bool reachedDunmoCatchUpCheckpoint() const { return reachedDunmoCatchUpCheckpoint_; }
    const Ref<LevelCountdownTimerController>& timer() const { return timer_; }

private:
    Routine HackingStage();
    Routine TavroStage();
    Routine TavroAndPirelStage();
    Routine DunmoStage();

    void ControlsOff(PlayerEntity& character);
    void ControlsOn(PlayerEntity& character);
    void StartCountdownTimer(float duration);
    void OnTimerCountdownFinished();
    void StartEnding();
    void ResetEvent();
    void OnGameReContinued();
    void Unsubscribe();
    static void PlaceAt(PlayerEntity& character, const Ref<SceneObject>& point);

    void OnTavroPickedUpPirel();
    void OnZoneEnterEscapePart2CheckPoint(CollisionMessageRelay& sender, Collider& other);
    void OnZoneEnterDunmoCatchUpCheckpoint(CollisionMessageRelay& sender, Collider& other);
    void OnZoneEnterDestination(CollisionMessageRelay& sender, Collider& other);

    std::vector<Ref<Door>> rushCorridorDoors_;
    bool reachedEscapePart2CheckPoint_ = false;
    bool pickedUpPirel_ = false;
    bool reachedDunmoCatchUpCheckpoint_ = false;
    Ref<PlayerEntity> playerTavro_;
    Ref<PlayerEntity> playerPirel_;
    Ref<PlayerEntity> playerDunmo_;
    Ref<LevelCountdownTimerController> timer_;
};

}  // namespace kova
