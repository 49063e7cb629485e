/*
 * Runs the steps of the events that hold the level paused for a dialog, a level intro or a
 * tutorial. Play wraps a private routine in WhilePaused; that routine shows its content, waits for
 * it and then starts a virtual hook, which a derived event may override. As the hook is awaited
 * inside the same routine, the pause lasts until the hook has ended too. The intro's static
 * helpers are there for such overrides to call.
 */
#include "game/events/framework/GenericEvents.h"

#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/TutorialPanelController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

KOVA_TYPE(DialogEvent, GameEventObject) {
    KOVA_FIELDS(dialogInfoName);
    type.Names("dialogInfoName", NamedThing::Dialog);
}

Routine DialogEvent::Converse() {
    co_await Say(dialogInfoName);
    co_await Start(PlayOnDialogFinished());
}

KOVA_TYPE(LevelIntroEvent, GameEventObject) { KOVA_FIELDS(skipIntroDialog); }

Routine LevelIntroEvent::Introduce() {
    // Skipping leaves out the dialog alone: the hook below still runs, so what an intro sets up
    // there is not lost. In a scene called "Cave" the dialog is "Dialog_Cave".
    if (!skipIntroDialog) co_await Say(fmt::format("{}{}", PrefixDialogInfoName, Scenes::current()));
    co_await Start(PlayOnDialogFinished());
}

void LevelIntroEvent::GiveGadget(GadgetId gadget, CharacterId hero, int slot) {
    if (const Ref<PlayerEntity> player = PlayerCharactersManager::instance()->GetPlayer(hero))
        GiveGadgetOnce(*player, gadget, slot);
}

void LevelIntroEvent::TakeOut(CharacterId hero) {
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    // Held across the removal, since the object still has to be switched off once the squad has
    // let go of him.
    const Ref<PlayerEntity> player = squad->GetPlayer(hero);
    if (!player) return;

    squad->RemovePlayer(player);
    player->object().SetActive(false);
}

void LevelIntroEvent::HidePadAndPanel() {
    VirtualPadController::instance()->ToggleActive(false);
    PlayerPanelController::instance()->ToggleActive(false);
}

void LevelIntroEvent::QueueNext(GameEventObject& next) { GameEventManager::instance()->PlayEvent(next, false); }

KOVA_TYPE(TutorialEvent, GameEventObject) {
    KOVA_FIELDS(tutorialName);
    type.Names("tutorialName", NamedThing::Tutorial);
}

Routine TutorialEvent::Teach() {
    const Ref<TutorialPanelController> panel = GameUIManager::instance()->tutorialPanelController;
    panel->Show(tutorialName);
    co_await panel->WaitForClosed();
    co_await Start(PlayOnTutorialFinished());
}

KOVA_PLAIN_TYPE(Tutorial_DashBoots, TutorialEvent);
KOVA_PLAIN_TYPE(Tutorial_GadgetMenu, TutorialEvent);

// Replaces the empty hook of TutorialEvent and so runs after the panel has closed, but before the
// level goes on.
Routine GadgetTutorialEvent::PlayOnTutorialFinished() {
    VirtualPadController::instance()->ToggleGadgetButtons(true);
    VirtualPadController::instance()->ToggleGadgetMenuButton(true);
    co_return;
}

}  // namespace kova
