#include "game/events/story/world1/StoryEndings.h"

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LevelResultViewController.h"
#include "game/enemies/spawning/EnemyDropZone.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/menus/EndingViewController.h"

namespace kova {

KOVA_TYPE(EndingEvent, GameEventObject) { KOVA_FIELDS(endingViewController, endingMusic); }
KOVA_TYPE(EndGame_FirstEncounter, GameEventObject) {
    KOVA_FIELDS(enemyDropZone, enemyDropZone2, enemyDropZoneGood, enemyDropZoneGood2, vulk);
}
KOVA_PLAIN_TYPE(EndGame_ThanosDeath, GameEventObject);

// The level is won before the last dialog, so that nothing can lose it any more; its result only shows afterwards,
// and continuing from it comes back here instead of leaving the level.
Routine EndingEvent::Play() {
    AudioManager::CrossFadeMusic(endingMusic, 1);
    endingViewController->Show();
    GameManager::instance()->WinGame(false);
    co_await endingViewController->WaitForReady();

    co_await Say(std::string(DialogEnding));

    const Ref<UIViewController> winView = GameUIManager::instance()->gameWinView;
    ResultClosesOnContinue();
    winView->Show();
    co_await winView->WaitForClosed();
    co_await ThanksThenSplash(endingViewController);
}

void EndGame_FirstEncounter::ControlOff() {
    ToggleControlUI(false);
    TogglePlayerControllability(*fighter_, false);
}

void EndGame_FirstEncounter::ControlOn() {
    CameraFollows(fighter_);
    ToggleControlUI(true);
    TogglePlayerControllability(*fighter_, true);
}

bool EndGame_FirstEncounter::IsBeaten() const { return vulk && vulk->isDestroyed(); }

Routine EndGame_FirstEncounter::Round(float seconds) {
    const double end = Time::now() + seconds;
    co_await Until([this, end] { return IsBeaten() || Time::now() >= end; });
}

// Between two rounds Vulk stands still for as long as the hero cannot move. The camera turns to him meanwhile, so that
// the pad going away reads as the story taking over, and he is in sight while the next round is called.
Routine EndGame_FirstEncounter::Pause(std::string dialog) {
    ControlOff();
    if (vulk) {
        vulk->SetEnabled(false);
        CameraFollows(vulk);
    }
    co_await Seconds(1);
    co_await Say(std::move(dialog));
}

Routine EndGame_FirstEncounter::Play() {
    fighter_ = Player();
    co_await Seconds(0.5);
    DisplayExclamationIcon(*fighter_);
    co_await Seconds(1);

    ControlOff();
    if (vulk) {
        fighter_->characterController->LookAtDirection(Flat(vulk->position() - fighter_->position()));
        CameraFollows(vulk);
    }
    co_await Say(std::string(DialogFirst));
    CameraFollows(fighter_);
    co_await Seconds(0.5);

    // Vulk alone.
    ControlOn();
    if (vulk) vulk->SetEnabled(true);
    co_await Round(15);
    if (IsBeaten()) co_return;

    // His troops drop in round the hero.
    co_await Pause(std::string(DialogSecond));
    enemyDropZone->object().SetActive(true);
    if (vulk) vulk->SetEnabled(true);
    ControlOn();
    co_await Round(15);
    if (IsBeaten()) co_return;

    // Help drops in, and then a second wave of his.
    co_await Pause(std::string(DialogThird));
    enemyDropZone->object().SetActive(false);
    enemyDropZoneGood->object().SetActive(true);
    if (vulk) vulk->SetEnabled(true);
    ControlOn();
    co_await Round(4);
    if (IsBeaten()) co_return;

    enemyDropZone2->object().SetActive(true);
    enemyDropZoneGood->object().SetActive(false);
    co_await Round(8);
    if (IsBeaten()) co_return;

    enemyDropZoneGood2->object().SetActive(true);
}

Routine EndGame_ThanosDeath::Play() {
    LockControls();
    co_await Seconds(1);
    co_await Say(std::string(Dialog));
    co_await Seconds(1);
    Win();
}

}  // namespace kova
