/*
 * Plays the escape as one coroutine of four stages, whose waits poll the terminal or flags set by
 * trigger and animation handlers. `state` moves on at the end of a stage, so after a game over it
 * names the stage to start again. `OnGameReContinued` then resets what the run has changed, stops
 * this instance and plays a copy that carries the state. Dunmo's arrival at the destination ends
 * the run from outside the coroutine. On both ways out `Unsubscribe` takes off the handlers that
 * `OnEventStarted` added.
 */
#include "game/events/story/world1/FinalEscapeEvent.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/story/world1/StoryEndings.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/level/interaction/Grabbing.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Switch.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

KOVA_ENUM(FinalEscapeEvent::State, DunmoHacking, TavroEscape, TavroAndPirelEscape, DunmoCatupUp);

KOVA_TYPE(FinalEscapeEvent, GameEventObject) {
    KOVA_FIELDS(endingEvent, hackTerminal, escapeStartPointPart1_Tavro, escapeStartPointPart2_Tavro,
                escapeStartPointPart2_Pirel, escapePart2CheckPoint, rushCorridor, dunmoCatchUpCheckpoint,
                dunmoCatchUpSpawnPoint, tavroWaitingPoint, destinationCheckpoint, escapeTimeTotal,
                escapeTime_TavroAndPirel, escapeTime_Dunmo, rushCorridorEntrance, blockDoor, backgroundMusicController,
                escapeMusic, state);
}

namespace {

// Gives null without a carrier or an action controller, so callers test the result before using
// it.
GrabbableObjectHandler* GrabHandlerOf(const Ref<PlayerEntity>& carrier) {
    if (!carrier || !carrier->actionController) return nullptr;
    return carrier->actionController->GetInteractionHandler<GrabbableObjectHandler>().get();
}

Ref<CountdownTimer> HudCountdown() { return GameUIManager::instance()->countdownTimer; }

void ShowStats(const Ref<PlayerEntity>& character, bool shown) {
    if (character) PlayerPanelController::instance()->TogglePlayerStatsPanel(character, shown);
}

}  // namespace

void FinalEscapeEvent::OnEventStarted() {
    GameScript::OnEventStarted();
    // Inactive doors are gathered too. Without a corridor the list is empty, and the later steps
    // pass over it.
    rushCorridorDoors_ =
        rushCorridor ? rushCorridor->GetAllInChildren<Door>(Inactive::Include) : std::vector<Ref<Door>>();

    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    playerTavro_ = squad->GetSelectablePlayer(CharacterId::Tavro);
    playerPirel_ = squad->GetSelectablePlayer(CharacterId::Pirel);
    playerDunmo_ = squad->GetSelectablePlayer(CharacterId::Dunmo);

    // Whatever Tavro carries stays in his arms.
    if (const auto grab = GrabHandlerOf(playerTavro_)) grab->canDropOrThrow = false;

    // A start in either of Tavro's stages shuts the corridor again, undoing the door an earlier
    // attempt opened. A start at `DunmoCatupUp` leaves the doors alone, as that one was opened on
    // the way there.
    if (state == State::TavroEscape || state == State::TavroAndPirelEscape) {
        for (const Ref<Door>& door : rushCorridorDoors_) door->SetIsOpened(false);
    }
    rushCorridorEntrance->SetIsOpened(true);
    blockDoor->SetIsOpened(false);

    // Each subscription from here on needs its counterpart in `Unsubscribe`, or a stopped event
    // could still be called.
    GameManager::instance()->GameReContinuedEvent.Subscribe(this, &FinalEscapeEvent::OnGameReContinued);
    playerTavro_->animatorController->PickUpAnimationCompletedEvent.Subscribe(this,
                                                                              &FinalEscapeEvent::OnTavroPickedUpPirel);
    escapePart2CheckPoint->TriggerEnterEvent.Subscribe(this, &FinalEscapeEvent::OnZoneEnterEscapePart2CheckPoint);
    dunmoCatchUpCheckpoint->TriggerEnterEvent.Subscribe(this, &FinalEscapeEvent::OnZoneEnterDunmoCatchUpCheckpoint);
    destinationCheckpoint->TriggerEnterEvent.Subscribe(this, &FinalEscapeEvent::OnZoneEnterDestination);
}

void FinalEscapeEvent::Unsubscribe() {
    GameManager::instance()->GameReContinuedEvent.Unsubscribe(this, &FinalEscapeEvent::OnGameReContinued);
    if (playerTavro_) {
        playerTavro_->animatorController->PickUpAnimationCompletedEvent.Unsubscribe(
            this, &FinalEscapeEvent::OnTavroPickedUpPirel);
    }
    escapePart2CheckPoint->TriggerEnterEvent.Unsubscribe(this, &FinalEscapeEvent::OnZoneEnterEscapePart2CheckPoint);
    dunmoCatchUpCheckpoint->TriggerEnterEvent.Unsubscribe(this, &FinalEscapeEvent::OnZoneEnterDunmoCatchUpCheckpoint);
    destinationCheckpoint->TriggerEnterEvent.Unsubscribe(this, &FinalEscapeEvent::OnZoneEnterDestination);
}

// Each stage hands on to the next; a copy made at a revival comes in at the stage it was given.
Routine FinalEscapeEvent::Play() {
    co_await Until([] { return GameManager::instance()->gameState() == GameState::Started; });
    // The cases fall through on purpose. Entered with `TavroAndPirelEscape`, for example, the
    // switch skips the first two stages, then runs that one and Dunmo's.
    switch (state) {
        case State::DunmoHacking: co_await HackingStage(); [[fallthrough]];
        case State::TavroEscape: co_await TavroStage(); [[fallthrough]];
        case State::TavroAndPirelEscape: co_await TavroAndPirelStage(); [[fallthrough]];
        case State::DunmoCatupUp: co_await DunmoStage(); break;
    }
    // Dunmo's stage returns as soon as he can move. This wait keeps the event current while he
    // runs, until `StartEnding` stops it.
    co_await Until([] { return GameManager::instance()->gameState() == GameState::Completed; });
}

Routine FinalEscapeEvent::HackingStage() {
    // The hack need only have begun: a hundredth of the progress is enough, and `ResetEvent` puts
    // it back to 0.
    co_await Until([this] { return hackTerminal->progress() >= 0.01f; });
    playerDunmo_->destroyable = false;
    playerPirel_->destroyable = false;
    ControlsOff(*playerDunmo_);
    co_await Say(std::string(DialogDunmoHacking));
    ControlsOn(*playerDunmo_);
    // Moves on before the countdown exists, so a game over by timeout never leads back to the
    // hacking.
    state = State::TavroEscape;
}

Routine FinalEscapeEvent::TavroStage() {
    if (backgroundMusicController) backgroundMusicController->musicClip = escapeMusic;
    AudioManager::CrossFadeMusic(escapeMusic, 1);
    // The first stage with a time limit sets it for the whole run; later stages keep this timer if
    // they find it.
    StartCountdownTimer(escapeTimeTotal);
    ShowStats(playerDunmo_, false);
    ShowStats(playerPirel_, false);
    PlaceAt(*playerTavro_, escapeStartPointPart1_Tavro);
    playerTavro_->ResetStats();
    // Pirel is put at the start of the second part, where Tavro is to come for him.
    PlaceAt(*playerPirel_, escapeStartPointPart2_Pirel);
    playerPirel_->ResetStats();
    PlayerCharactersManager::instance()->SwitchPlayer(CharacterId::Tavro);
    co_await Until([this] { return reachedEscapePart2CheckPoint_; });
    state = State::TavroAndPirelEscape;
}

Routine FinalEscapeEvent::TavroAndPirelStage() {
    ControlsOff(*playerTavro_);
    // Reading the dialog costs no time: the countdown stands still until the controls are back.
    HudCountdown()->PauseCountdown();
    co_await Say(std::string(DialogEscapeWithPirel));
    ControlsOn(*playerTavro_);
    HudCountdown()->StartCountdown();
    // There is no timer only when the event started at this stage. With the default times, a run
    // from the first stage goes on with what is left of its 30, while a revived one gets 10.
    if (!timer_) StartCountdownTimer(escapeTime_TavroAndPirel);

    // Carrying Pirel, Tavro can neither strike nor use his gadgets.
    co_await Until([this] { return pickedUpPirel_; });
    EntityActionController& hands = *playerTavro_->actionController;
    hands.enablePrimaryAction = false;
    for (const GadgetId gadget : {GadgetId::SCANRA, GadgetId::BounceBall, GadgetId::YoyoShield})
        hands.ToggleGadgetFunctionality(gadget, false);
    // Opens only after the pick-up. The check matters because `front` on an empty vector is
    // undefined.
    if (!rushCorridorDoors_.empty()) rushCorridorDoors_.front()->SetIsOpened(true);
    co_await Until([this] { return reachedDunmoCatchUpCheckpoint_; });
    state = State::DunmoCatupUp;
}

Routine FinalEscapeEvent::DunmoStage() {
    PlaceAt(*playerDunmo_, dunmoCatchUpSpawnPoint);
    playerDunmo_->ResetStats();
    PlayerCharactersManager::instance()->SwitchPlayer(CharacterId::Dunmo);
    ShowStats(playerDunmo_, true);
    ShowStats(playerTavro_, false);
    ShowStats(playerPirel_, false);
    ControlsOff(*playerDunmo_);
    // Tavro is locked as well as Dunmo, and stays so: after the dialog only Dunmo gets his
    // controls back.
    TogglePlayerControllability(*playerTavro_, false);
    HudCountdown()->PauseCountdown();
    co_await Say(std::string(DialogDunmoCatchUp));
    GameUIManager::instance()->ToggleHUDInteractability(true);
    VirtualPadController::instance()->ToggleActive(true);
    TogglePlayerControllability(*playerDunmo_, true);
    HudCountdown()->StartCountdown();
    // As in the stage before, a fresh limit is given only to a run that starts here.
    if (!timer_) StartCountdownTimer(escapeTime_Dunmo);
    PlaceAt(*playerTavro_, tavroWaitingPoint);
}

// Unlike the script steps' lock, the player panel and the game input stay on.
void FinalEscapeEvent::ControlsOff(PlayerEntity& character) {
    GameUIManager::instance()->ToggleHUDInteractability(false);
    VirtualPadController::instance()->ToggleActive(false);
    TogglePlayerControllability(character, false);
}

// Undoes the three switches of `ControlsOff`. The HUD and the pad are shared, so a lock left in
// place would hold for the next character too.
void FinalEscapeEvent::ControlsOn(PlayerEntity& character) {
    GameUIManager::instance()->ToggleHUDInteractability(true);
    VirtualPadController::instance()->ToggleActive(true);
    TogglePlayerControllability(character, true);
}

void FinalEscapeEvent::PlaceAt(PlayerEntity& character, const Ref<SceneObject>& point) {
    // A point left unset in the scene leaves the character where he stands.
    if (point) character.object().SetPose(point->position(), point->rotation());
}

void FinalEscapeEvent::StartCountdownTimer(float duration) {
    // Builds and subscribes the timer once, so that one timeout means one game over. With a timer
    // in place, a call only sets its duration and shows the warning.
    if (!timer_) {
        timer_ = SceneObject::Create("Countdown")->Add<LevelCountdownTimerController>();
        timer_->CountdownFinishedEvent.Subscribe(this, &FinalEscapeEvent::OnTimerCountdownFinished);
    }
    timer_->duration = duration;
    GameUIManager::instance()->warningViewController->Show();
}

void FinalEscapeEvent::OnTimerCountdownFinished() {
    GameManager::instance()->GameOver();
    GameUIManager::instance()->warningViewController->Close();
}

// Stopping this event destroys it, but a second report in the same step would still reach its handlers, and stop
// the ending that has just begun in its place: so they go first.
void FinalEscapeEvent::StartEnding() {
    Unsubscribe();
    HudCountdown()->PauseCountdown();
    GameUIManager::instance()->warningViewController->Close();
    GameEventManager::instance()->StopCurrentEvent();
    GameEventManager::instance()->PlayEvent(*endingEvent, false);
}

// Undoes what would outlast this instance: the terminal's progress, the flags and the limits on
// Tavro's hands. A copy that starts at his stage with Pirel sets those limits again after the new
// pick-up.
void FinalEscapeEvent::ResetEvent() {
    hackTerminal->SetProgress(0);
    reachedEscapePart2CheckPoint_ = pickedUpPirel_ = reachedDunmoCatchUpCheckpoint_ = false;
    if (playerTavro_) {
        playerTavro_->actionController->enablePrimaryAction = true;
        playerTavro_->actionController->EnableAllGadgetsFunctionality();
    }
}

void FinalEscapeEvent::OnGameReContinued() {
    // The handlers go first, so that moving the characters below can't set off this instance's
    // triggers while the copy is being prepared.
    Unsubscribe();
    switch (state) {
        case State::DunmoCatupUp:
            PlaceAt(*playerDunmo_, dunmoCatchUpSpawnPoint);
            playerDunmo_->ResetStats();
            break;
        case State::TavroAndPirelEscape:
            // Ends the carrying before the two are placed apart. Tavro must pick Pirel up again,
            // since the flag for it is cleared below.
            if (const auto grab = GrabHandlerOf(playerTavro_)) grab->ForceEndInteraction();
            PlaceAt(*playerTavro_, escapeStartPointPart2_Tavro);
            PlaceAt(*playerPirel_, escapeStartPointPart2_Pirel);
            playerTavro_->ResetStats();
            playerPirel_->ResetStats();
            break;
        case State::TavroEscape:
            PlaceAt(*playerTavro_, escapeStartPointPart1_Tavro);
            playerTavro_->ResetStats();
            break;
        // Nobody has been moved yet at this stage, so nobody is put back.
        case State::DunmoHacking: break;
    }
    ResetEvent();

    // The copy is queued here alone: a play-on-start copied with it must not queue it a second time.
    const Ref<FinalEscapeEvent> copy = Instantiate(Ref(*this));
    copy->playOnStart = false;
    // Decides the case at which the copy's `Play` comes in.
    copy->state = state;
    GameEventManager::instance()->StopCurrentEvent();
    GameEventManager::instance()->PlayEvent(*copy, false);
}

void FinalEscapeEvent::OnTavroPickedUpPirel() {
    // Heard once only: the first completed pick-up is enough to let the stage go on.
    playerTavro_->animatorController->PickUpAnimationCompletedEvent.Unsubscribe(
        this, &FinalEscapeEvent::OnTavroPickedUpPirel);
    pickedUpPirel_ = true;
}

void FinalEscapeEvent::OnZoneEnterEscapePart2CheckPoint(CollisionMessageRelay&, Collider& other) {
    // Compares the objects themselves, so whatever else enters the zone is ignored. The stage
    // polls the flag, which stays set after Tavro has left the zone.
    if (&other.object() == &playerTavro_->object()) reachedEscapePart2CheckPoint_ = true;
}

void FinalEscapeEvent::OnZoneEnterDunmoCatchUpCheckpoint(CollisionMessageRelay&, Collider& other) {
    if (&other.object() == &playerTavro_->object()) reachedDunmoCatchUpCheckpoint_ = true;
}

void FinalEscapeEvent::OnZoneEnterDestination(CollisionMessageRelay&, Collider& other) {
    // Only Dunmo's own object ends the escape; Tavro or Pirel entering here does nothing.
    if (&other.object() == &playerDunmo_->object()) StartEnding();
}

}  // namespace kova
