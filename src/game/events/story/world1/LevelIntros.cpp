/*
 * Sets up what each level's intro adds to the common one. Tutorials and hidden stats panels come
 * at the start of the event, after the base class has had its turn. Hidden pad buttons, time
 * limits and the ban on revival come in `PlayOnDialogFinished`.
 */
#include "game/events/story/world1/LevelIntros.h"

#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

namespace {

// Turns off both ways to the gadgets, the buttons and the menu; also the middle step of
// `HideAllButTheStick`.
void HideGadgetControls() {
    VirtualPadController::instance()->ToggleGadgetButtons(false);
    VirtualPadController::instance()->ToggleGadgetMenuButton(false);
}

void HideAllButTheStick() {
    VirtualPadController::instance()->TogglePrimaryActionButton(false);
    HideGadgetControls();
    VirtualPadController::instance()->ToggleItemMenuButton(false);
}

void HideStatsPanel(CharacterId character) {
    // A level without this character gives null, and there is no panel to hide.
    if (const auto player = PlayerCharactersManager::instance()->GetSelectablePlayer(character))
        PlayerPanelController::instance()->TogglePlayerStatsPanel(player, false);
}

}  // namespace

KOVA_PLAIN_TYPE(LevelIntro_Level_1, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_Level_2, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_Level_3, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_Level_5, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_Level_37, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_Sp_4, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_Sp_5, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_GadgetLevel_DashBoots, LevelIntroEvent);

void LevelIntro_Level_1::OnEventStarted() {
    LevelIntroEvent::OnEventStarted();
    GenericGameEventPlayer::PlayTutorialEvent("Tutorial_Movement");
}

// Returning the void call through `co_return` makes this a coroutine without a statement of its
// own.
Routine LevelIntro_Level_1::PlayOnDialogFinished() { co_return HideAllButTheStick(); }

void LevelIntro_Level_2::OnEventStarted() {
    LevelIntroEvent::OnEventStarted();
    GenericGameEventPlayer::PlayTutorialEvent("Tutorial_Jump");
}

Routine LevelIntro_Level_2::PlayOnDialogFinished() { co_return HideAllButTheStick(); }

Routine LevelIntro_Level_3::PlayOnDialogFinished() { co_return HideGadgetControls(); }

Routine LevelIntro_Level_5::PlayOnDialogFinished() {
    constexpr float kTimeLimit = 60;
    ForbidRevival();
    // Here time is the enemy: when the 60 run out, the game-over event plays.
    CountDownTo(GenericGameEventPlayer::GameOverEventName, kTimeLimit);
    co_return;
}

// Adds nothing, but the `co_return` is needed: without it this wouldn't be a coroutine and would
// return no `Routine`.
Routine LevelIntro_Sp_4::PlayOnDialogFinished() { co_return; }

Routine LevelIntro_Sp_5::PlayOnDialogFinished() {
    constexpr float kHoldOut = 30;
    HideAllButTheStick();
    // The reverse of level 5: lasting until the 30 have run out wins the level.
    CountDownTo(GenericGameEventPlayer::GameWinEventName, kHoldOut);
    ForbidRevival();
    co_return;
}

Routine LevelIntro_GadgetLevel_DashBoots::PlayOnDialogFinished() { co_return HideGadgetControls(); }

void LevelIntro_Level_37::OnEventStarted() {
    LevelIntroEvent::OnEventStarted();
    HideStatsPanel(CharacterId::Pirel);
    HideStatsPanel(CharacterId::Dunmo);
}

}  // namespace kova
