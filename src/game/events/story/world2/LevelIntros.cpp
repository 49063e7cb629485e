/*
 * Sets up world 2's levels around their opening dialog by overriding the steps of LevelIntroEvent.
 * Work for the moment the dialog is over sits in PlayOnDialogFinished, while OnFirstFrame hides
 * the controls beforehand and OnEventEnded chains to the script that carries the level on.
 * Overrides of the last two call the base version first, so its own handling still takes place.
 */
#include "game/events/story/world2/LevelIntros.h"

#include "game/entities/PlayerEntity.h"
#include "game/entities/bodies/Robot.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/events/story/world2/Finale.h"
#include "game/events/story/world2/Pilot.h"
#include "game/events/story/world2/Reactors.h"
#include "game/ui/hud/RobotHUDController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

KOVA_PLAIN_TYPE(LevelIntro_World_2_Level_1, LevelIntroEvent);

Routine LevelIntro_World_2_Level_1::PlayOnDialogFinished() {
    co_return GiveGadget(GadgetId::DashBootsTypeII, CharacterId::Serrin, 0);
}

KOVA_PLAIN_TYPE(LevelIntro_World_2_Level_3, LevelIntroEvent);

// Each gadget is looked at on its own: a player who already owns one still gets the other.
Routine LevelIntro_World_2_Level_3::PlayOnDialogFinished() {
    GiveGadget(GadgetId::DashGear, CharacterId::Dunmo, 0);
    GiveGadget(GadgetId::ForceBarrier, CharacterId::Dunmo, 1);
    GiveGadget(GadgetId::DashPaws, CharacterId::Pirel, 0);
    GiveGadget(GadgetId::InvisibleFur, CharacterId::Pirel, 1);
    // Nothing is awaited here, but a co_return is what makes the body a coroutine; without it the
    // function would end without returning a Routine.
    co_return;
}

KOVA_PLAIN_TYPE(LevelIntro_World_2_Level_14, LevelIntroEvent);

Routine LevelIntro_World_2_Level_14::PlayOnDialogFinished() {
    // A level without a cockpit display skips the boot, and the chained script does not hang on
    // it, as it counts a missing display as not booting.
    if (const auto hud = RobotHUDController::instance()) hud->hudAnimationController->ActivateHUD();
    co_return;
}

void LevelIntro_World_2_Level_14::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    // Chained only at the end, after the boot was asked for: a display not yet activated would
    // count as not booting, and the next dialog would come too early.
    ChainTo<Event_World_2_Level_14_ActivationCompleted>();
}

KOVA_PLAIN_TYPE(LevelIntro_World_2_Level_17, LevelIntroEvent);

Routine LevelIntro_World_2_Level_17::PlayOnDialogFinished() {
    const Ref<VirtualPadController> pad = VirtualPadController::instance();
    // The buttons go along with the gear, so the pad does not offer gadgets or items in a level
    // that starts without them.
    pad->ToggleGadgetButtons(false);
    pad->ToggleGadgetMenuButton(false);
    pad->ToggleItemMenuButton(false);
    PlayerActionController& hands = *Player()->playerActionController();
    hands.shouldApplySavedStats = false;
    hands.UnequipWeapon();
    hands.RemoveAllEquippedGadgets();
    co_return;
}

KOVA_PLAIN_TYPE(LevelIntro_World_2_Level_20, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_World_2_Level_23, LevelIntroEvent);

void LevelIntro_World_2_Level_20::OnFirstFrame() {
    LevelIntroEvent::OnFirstFrame();
    HidePadAndPanel();
}

void LevelIntro_World_2_Level_20::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    ChainTo<Event_World_2_Level_20_AgentsDepature>();
}

void LevelIntro_World_2_Level_23::OnFirstFrame() {
    LevelIntroEvent::OnFirstFrame();
    // The pad stays away through the intro; the chained escape script calls UnlockControls once
    // the warning is up.
    HidePadAndPanel();
}

void LevelIntro_World_2_Level_23::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    ChainTo<Event_World_2_Level_23_Escape>();
}

}  // namespace kova
