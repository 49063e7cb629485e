#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

class AudioClip;
class EndingViewController;
class EnemyBoss_Vulk;
class EnemyDropZone;

/// The close of the story, once the escape has made it: the ending music and dialog, the level's result, then the
/// thanks and the splash picture, which stays up.
class EndingEvent : public GameScript {
public:
    static void Describe(TypeBuilder<EndingEvent>& type);

    static constexpr std::string_view DialogEnding = "Dialog_EndingDialogue";

    Ref<EndingViewController> endingViewController;
    Asset<AudioClip> endingMusic;

    Routine Play() override;
};

/// The first fight with Vulk, in three timed rounds: him alone, then with enemies dropping round the hero, then with
/// help dropping between a second wave. Each round break holds him and the hero for a dialog. The fight goes on
/// after the last round has begun; the scene decides how it ends. Once he is beaten no further round is called, so
/// that whatever the scene plays on his fall need not wait behind rounds that have no one left to fight.
class EndGame_FirstEncounter : public GameScript {
public:
    static void Describe(TypeBuilder<EndGame_FirstEncounter>& type);

    static constexpr std::string_view DialogFirst = "Dialog_FirstEncounter_1";
    static constexpr std::string_view DialogSecond = "Dialog_FirstEncounter_2";
    static constexpr std::string_view DialogThird = "Dialog_FirstEncounter_3";

    Ref<EnemyDropZone> enemyDropZone;
    Ref<EnemyDropZone> enemyDropZone2;
    Ref<EnemyDropZone> enemyDropZoneGood;
    Ref<EnemyDropZone> enemyDropZoneGood2;
    Ref<EnemyBoss_Vulk> vulk;

    Routine Play() override;

private:
    void ControlOff();
    void ControlOn();
    bool IsBeaten() const;
    Routine Round(float seconds);  ///< Ends early if he is beaten.
    Routine Pause(std::string dialog);

    Ref<PlayerEntity> fighter_;  ///< The one selected when the fight began, for all of it.
};

/// The last words of a story level, and its win.
class EndGame_ThanosDeath : public GameScript {
public:
    static constexpr std::string_view Dialog = "Dialog_ThanosDeath";

    Routine Play() override;
};

}  // namespace kova
