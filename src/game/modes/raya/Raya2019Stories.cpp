/*
 * Plays three spoken story beats as routines. Two share one shape, holding the hero for a single
 * line and then handing control back. The third lets two calls sound first, then locks the
 * controls, says a last line and wins the run.
 */
#include "game/modes/raya/Raya2019Stories.h"

#include "game/data/run/GameManager.h"
#include "game/entities/PlayerEntity.h"

namespace kova {

namespace {

/// The hero stands still to hear a line out, and then plays on.
Routine PauseFor(std::string dialog) {
    // Kept across the waits, so the hero who was held is the same one who gets control back.
    const Ref<PlayerEntity> hero = GameEventUtil::Player();
    GameEventUtil::ToggleControlUI(false);
    GameEventUtil::TogglePlayerControllability(*hero, false);
    co_await Seconds(1);
    co_await GameEventUtil::Say(dialog);
    GameEventUtil::ToggleControlUI(true);
    GameEventUtil::TogglePlayerControllability(*hero, true);
}

}  // namespace

Routine HearTheWakingCalls(std::string firstCall, std::string secondCall) {
    co_await Seconds(1);
    co_await GameEventUtil::Say(firstCall);
    co_await Seconds(3);
    co_await GameEventUtil::Say(secondCall);
    co_await Seconds(3);
}

KOVA_TYPE(Raya2019_Nostalgic, GameEventObject) {}
KOVA_TYPE(Raya2019_Raya, GameEventObject) {}
KOVA_TYPE(Raya2019_Wake, GameEventObject) {}

Routine Raya2019_Nostalgic::Play() { co_await PauseFor(std::string(Dialog)); }

Routine Raya2019_Raya::Play() { co_await PauseFor(std::string(Dialog)); }

Routine Raya2019_Wake::Play() {
    co_await HearTheWakingCalls(std::string(DialogWake1), std::string(DialogWake2));
    // Comes after both calls, so nothing here holds the hero while they sound.
    LockControls();
    co_await Say(std::string(DialogWake3));
    co_await Seconds(1);
    GameManager::instance()->WinGame(true);
}

}  // namespace kova
