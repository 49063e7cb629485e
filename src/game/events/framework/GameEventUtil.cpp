/*
 * Carries out the steps of scripts by calling the scene's managers for the game, the UI, the
 * camera, cutscenes and music. The steps keep no state of their own: what one switches stays
 * switched until another call switches it back, so a script has to pair them itself, as
 * `LockControls` with `UnlockControls`. Steps that take time are routines that wait on a view, a
 * tween or a polled condition, and the dialog steps first sit out a lost run. `StallWatch` does
 * remember something between frames: how near a walk has come, and when.
 */
#include "game/events/framework/GameEventUtil.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/video/Cinema.h"
#include "game/data/design/RewardManager.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/data/run/LevelResultViewController.h"
#include "game/data/run/RunState.h"
#include "game/data/save/GameDataManager.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/GameInput.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/WalkerProgress.h"
#include "game/events/framework/cutscenes/CutsceneManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/gadgets/gadgets/Gadget.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/menus/EndingViewController.h"
#include "game/ui/menus/RewardPanelController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

namespace {

constexpr float kMusicFade = 1;

MainCameraController& CameraRig() { return *MainCameraController::instance(); }

}  // namespace

Ref<PlayerEntity> GameEventUtil::Player() { return PlayerCharactersManager::CurrentPlayer(); }

// Acts on the character selected now, while `UnlockControls` frees the one selected then. The
// selection has to be the same at both calls, and there must be one.
void GameEventUtil::LockControls() {
    ToggleControlUI(false);
    TogglePlayerControllability(*Player(), false);
}

void GameEventUtil::UnlockControls() {
    ToggleControlUI(true);
    TogglePlayerControllability(*Player(), true);
}

void GameEventUtil::ToggleControlUI(bool active) {
    GameUIManager::instance()->ToggleHUDInteractability(active);
    VirtualPadController::instance()->ToggleActive(active);
    PlayerPanelController::instance()->ToggleActive(active);
    GameInput::instance()->enableInput = active;
}

// Separate from `ToggleControlUI`, so that a script can use either alone: `FadeOutTheLevel` takes
// the UI away first and the hero's control only once the screen is covered.
void GameEventUtil::TogglePlayerControllability(PlayerEntity& playerEntity, bool canControl) {
    playerEntity.characterController->canControl = canControl;
    playerEntity.actionController->SetEnabled(canControl);
}

void GameEventUtil::LendGadget(PlayerEntity& hero, GadgetId gadget, int slot, int level) {
    const Ref<PlayerActionController> actions = hero.playerActionController();
    // Off only while `EquipGadget` runs, then back to what it was, so a hero who had it off
    // already keeps it off.
    const bool savedLoadout = std::exchange(actions->shouldApplySavedStats, false);
    actions->EquipGadget(gadget, slot);
    actions->shouldApplySavedStats = savedLoadout;
    // The slot may still be empty, and then there is nothing to set up. Otherwise the flag and the
    // level go in before `Initialize`, which would run with the old values if it came first.
    if (const Ref<Gadget> lent = actions->GetEquippedGadget(slot)) {
        lent->shouldApplySavedStats = false;
        lent->level = level;
        lent->Initialize(hero.object());
    }
}

void GameEventUtil::TogglePlayersInfiniteHp(bool infiniteHp) {
    for (const auto& player : PlayerCharactersManager::instance()->players()) player->infiniteHp = infiniteHp;
}

// Also restarts the watch: `HasStalled` calls it at each headway, so `nearest_` is the distance at
// the last headway, not that of the last frame.
void StallWatch::Begin(float distance) {
    nearest_ = distance;
    lastHeadway_ = Time::now();
}

// Begun at 10, the walk has to come below 9.7 to restart the four seconds. Slow progress adds up,
// because `nearest_` stays at 10 until the whole 0.3 is gained. Going away and coming back gains
// nothing. `Begin` has to be called first: no distance can get below the initial `nearest_` of 0.
bool StallWatch::HasStalled(float distance) {
    if (distance < nearest_ - MinimumHeadway) Begin(distance);
    return Time::now() - lastHeadway_ >= StallDuration;
}

void GameEventUtil::PlayerFaces(const Subject& subject) { Face(*Player(), subject); }

void GameEventUtil::GiveGadgetOnce(PlayerEntity& hero, GadgetId gadget, int slot) {
    GameData& save = *GameDataManager::gameData();
    if (save.IsGadgetUnlocked(gadget)) return;

    save.UnlockGadget(gadget);
    hero.playerActionController()->EquipGadget(gadget, slot);
}

void GameEventUtil::Face(PlayerEntity& who, const Subject& subject) {
    who.characterController->LookAtDirection(Flat(subject.position() - who.position()));
}

Routine GameEventUtil::WhilePaused(Routine steps) {
    GameManager::instance()->PauseGame();
    GameUIManager::instance()->ToggleHUDInteractability(false);
    co_await steps;
    // Switched on outright, not restored to what it was. Steps that call `WhilePaused` themselves
    // would therefore find the level running and the HUD live again when the inner call ends.
    GameUIManager::instance()->ToggleHUDInteractability(true);
    GameManager::instance()->ResumeGame();
}

// A script whose timed steps run on after a loss would speak over the lose view, words the player can neither read
// nor answer. They wait until the run is taken up again, and are never said when it isn't.
Routine GameEventUtil::UntilTheRunIsPlayedAgain() {
    // `Ready` counts as lost only after a revival, when the run is about to be taken up again.
    // With `revivalCount` at 0 it doesn't hold a script up, and neither does a scene without a
    // `GameManager`.
    const auto isLost = [] {
        const Ref<GameManager> run = GameManager::instance();
        return run && (run->gameState() == GameState::GameOver ||
                       (run->gameState() == GameState::Ready && run->revivalCount > 0));
    };
    if (isLost()) co_await Until([=] { return !isLost(); });
}

Routine GameEventUtil::UntilPlayIsOn() {
    co_await Until([] { return IsLevelBeingPlayed() && !IsGamePaused(); });
}

// The text is taken by value because the routine may be suspended before it shows it; a reference
// could outlive the caller's string.
Routine GameEventUtil::Say(std::string dialog) {
    co_await UntilTheRunIsPlayedAgain();
    const Ref<DialogPanelController> panel = GameUIManager::instance()->dialogPanelController;
    panel->Show(dialog);
    co_await panel->WaitForClosed();
}

Routine GameEventUtil::ShowDialog(Ref<Component> eventObject, std::string dialog) {
    co_await eventObject->Start(UntilTheRunIsPlayedAgain());
    const Ref<DialogPanelController> panel = GameUIManager::instance()->dialogPanelController;
    panel->Show(dialog);
    co_await eventObject->Start(panel->WaitForClosed());
}

// Every way a script takes the controls hides the pad, and nothing else hides it while the level runs unpaused.
bool GameEventUtil::IsStoryHoldingControls() {
    const Ref<GameManager> run = GameManager::instance();
    const Ref<VirtualPadController> pad = VirtualPadController::instance();
    // A scene that lacks the run, the pad or the pad's content answers false. So does a paused
    // level, which leaves out the steps played under `WhilePaused`.
    return run && run->gameState() == GameState::Started && !run->isPaused() && pad && pad->content &&
           !pad->content->isActive();
}

void GameEventUtil::DisplayExclamationIcon(Entity& entity) {
    const Ref<StatusEffectController> anchors = entity.statusEffectController;
    // An entity without a status controller has no top offset, so its icon appears at its
    // position.
    DisplayExclamationIcon(entity.position() + (anchors ? anchors->positionOffsetTop : kZero), entity.object());
}

void GameEventUtil::DisplayExclamationIcon(Vec3 position, Ref<SceneObject> target) {
    // Without the template no icon appears, and the script simply goes on.
    if (const auto icon = LoadTemplate(ExclamationIconPathInResources))
        Pool::Spawn(icon, {.parent = target})->SetPose(position, kIdentity);
}

void GameEventUtil::ToggleWarningOverlay(bool active) {
    WarningViewController& overlay = *GameUIManager::instance()->warningViewController;
    active ? overlay.Show() : overlay.Close();
}

void GameEventUtil::CameraFollows(const Subject& subject) { CameraRig().SetTarget(subject.object()); }

void GameEventUtil::CameraTargetSelectedPlayer() { CameraFollows(Player()); }

void GameEventUtil::ReleaseCamera() { CameraRig().SetTarget(nullptr); }

Routine GameEventUtil::CameraFocus(const Subject& subject, float duration, Clock clock) {
    return CameraRig().Focus(subject.position(), duration, clock == Clock::Real);
}

Tween GameEventUtil::CameraGlide(const Subject& point, float duration, Clock clock) {
    return CameraGlide(point.position(), point.object()->rotation(), duration, clock);
}

// Move and turn run side by side over the same duration. The tween belongs to the camera rig,
// which is how `CameraFocusAt` can cut it short.
Tween GameEventUtil::CameraGlide(Vec3 position, Quat rotation, float duration, Clock clock) {
    SceneObject& rig = CameraRig().object();
    return Tween::Sequence(rig)
        .Then(Tween::Move(rig, position, duration))
        .With(Tween::Rotate(rig, rotation, duration))
        .InRealTime(clock == Clock::Real)
        .InPhase(clock == Clock::Real ? TweenPhase::Late : TweenPhase::Normal);
}

Routine GameEventUtil::CameraFocusAt(Ref<SceneObject> focusPoint, float duration) {
    ReleaseCamera();
    // Has to come before the new glide, which runs on the same rig and would be killed along with
    // the old moves.
    Tween::KillAll(CameraRig().object());
    co_await CameraGlide(focusPoint, duration, Clock::Real);
}

void GameEventUtil::LockOn(const Subject& subject) {
    CameraRig().AddLockedOnTarget(subject.object(), subject.object());
}

void GameEventUtil::DropLockOn(const Subject& subject) {
    CameraRig().RemoveLockedOnTarget(subject.object(), subject.object());
}

void GameEventUtil::Stage(const Ref<Component>& actor) {
    actor->object().SetActive(true);
    // Only this one component is held back; others on the object stay as they are.
    actor->SetEnabled(false);
}

void GameEventUtil::Appear(const Ref<SceneObject>& object) {
    object->SetActive(true);
    // Children take part too, so a `GameEventObject` below with `playOnStart` set joins the event
    // queue inside this call.
    for (const Ref<Component>& component : object->GetAllInChildren<Component>())
        World::Get().RunFirstFrame(*component);
}

void GameEventUtil::Walk(const Ref<NPCPlayerBehaviour_Seek>& walker, const Subject& goal) {
    walker->Activate();
    // Set after `Activate`, so that this goal stands even if activation chooses a target.
    walker->target = goal.object();
}

Routine GameEventUtil::Arrive(std::vector<Ref<NPCPlayerBehaviour_Seek>> walkers) {
    std::vector<WalkerProgress> walks;
    std::vector<bool> arrived(walkers.size());
    for (const Ref<NPCPlayerBehaviour_Seek>& walker : walkers) walks.emplace_back(walker);
    // An arrival is remembered, so the walkers needn't all be at their goals in the same frame: if
    // one arrives, is pushed away, and the second arrives later, the wait ends with the second.
    // The loop visits the whole list before the answer is given, so that each walker still under
    // way has its progress checked in every frame. The vectors can be captured by reference
    // because they live in this routine's frame. An empty list ends the wait at once, since
    // `all_of` holds for no elements.
    co_await Until([&] {
        for (std::size_t i = 0; i < walks.size(); ++i)
            arrived[i] =
                arrived[i] || walkers[i]->reachedTarget || walks[i].HasArrived(walkers[i]->reachTargetDistance);
        return std::ranges::all_of(arrived, std::identity());
    });
}

Routine GameEventUtil::ArriveAny(std::vector<Ref<NPCPlayerBehaviour_Seek>> walkers) {
    std::vector<WalkerProgress> walks;
    for (const Ref<NPCPlayerBehaviour_Seek>& walker : walkers) walks.emplace_back(walker);
    co_await Until([&] {
        for (std::size_t i = 0; i < walks.size(); ++i) {
            if (walkers[i]->reachedTarget || walks[i].HasArrived(walkers[i]->reachTargetDistance)) return true;
        }
        // Reached when nobody has arrived yet. An empty list has nobody to wait for and would
        // otherwise never end.
        return walks.empty();
    });
}

bool GameEventUtil::Near(const Subject& a, const Subject& b, float distance) {
    // Compares squares, which spares the root. With 3 and 4 between them on the ground and 10 in
    // height, the left side is 9 + 16 = 25: not near at a distance of 5, as the limit itself is
    // excluded, but near at 6.
    return LengthSquared(Flat(a.position() - b.position())) < distance * distance;
}

void GameEventUtil::Music(const Asset<AudioClip>& clip) {
    if (const auto controller = BackgroundMusicController::instance()) controller->musicClip = clip;
    AudioManager::CrossFadeMusic(clip, kMusicFade);
}

// Fades to an empty clip and leaves the controller's `musicClip` alone, so the clip set there last
// is still the one the controller holds.
void GameEventUtil::MusicOff() { AudioManager::CrossFadeMusic({}, kMusicFade); }

void GameEventUtil::ChangeBackgroundMusic(const Asset<AudioClip>& musicClip) {
    const auto controller = BackgroundMusicController::instance();
    // Without a controller nothing changes, whereas `Music` cross-fades even then.
    if (!controller) return;

    controller->musicClip = musicClip;
    controller->Play();
}

Routine GameEventUtil::PlayVideoOnMobile(std::string videoPath) {
    co_await Cinema::Play(videoPath);
    co_await EndOfFrame();
    co_await EndOfFrame();
}

Routine GameEventUtil::Cutscene(std::string name, std::function<void()> actionOnReady) {
    const Ref<CutsceneManager> cutscenes = CutsceneManager::instance();
    if (cutscenes) cutscenes->Play(name, actionOnReady);
    // `Play` reports no refusal, so `isPlaying` is asked straight after it. When nothing plays,
    // the action is done here, which is why it was passed to `Play` as a copy and not moved.
    if (!cutscenes || !cutscenes->isPlaying()) {
        if (actionOnReady) actionOnReady();
        co_return;
    }
    co_await cutscenes->WaitForCompleted();
}

Routine GameEventUtil::Transition(std::function<void()> actionWhileCovered) {
    const Ref<CutsceneManager> cutscenes = CutsceneManager::instance();
    if (!cutscenes || !cutscenes->viewManager) co_return actionWhileCovered();
    // The `false` leaves out the letterbox.
    co_await cutscenes->viewManager->ShowTransition(std::move(actionWhileCovered), false);
}

void GameEventUtil::HoldCameraAt(const Subject& point) {
    const Ref<MainCameraController> camera = MainCameraController::instance();
    // Disabled before the pose is set, so that the controller can't move the camera off it again.
    // `ReleaseCamera` only clears the target; after this step the controller must be enabled again
    // before the camera can follow anyone.
    camera->SetEnabled(false);
    camera->object().SetPose(point.position(), point.object()->rotation());
}

void GameEventUtil::Win() { GameManager::instance()->WinGame(true); }

void GameEventUtil::ResultClosesOnContinue() {
    const auto runEnd = GameUIManager::instance()->gameWinView.As<RunEndViewController>();
    // Another kind of win view, or one with another kind of result, is left to close in its own
    // way.
    if (!runEnd) return;
    if (const auto result = runEnd->levelResultViewController.As<LevelResultViewController>())
        result->closeViewOnContinue = true;
}

Routine GameEventUtil::WinAndReadTheResult() {
    const Ref<UIViewController> winView = GameUIManager::instance()->gameWinView;
    // Set before the win, so that it is in place by the time Continue can be pressed.
    ResultClosesOnContinue();
    Win();
    // Gives the view a frame to open; one that isn't open yet could pass for closed and end the
    // wait at once.
    co_await NextFrame();
    co_await winView->WaitForClosed();
}

Routine GameEventUtil::GiveAndShowReward(Reward reward) {
    RewardManager::GiveReward(reward);
    const Ref<RewardPanelController> panel = RewardPanelController::instance();
    panel->Show(reward);
    co_await NextFrame();
    // The panel gets a frame to open here as well. One that no longer exists counts as closed, so
    // the script isn't left waiting when the panel goes away.
    co_await Until([panel] { return !panel || panel->viewState() == ViewState::Closed; });
}

Routine GameEventUtil::FadeOutTheLevel(Ref<ViewController> fader, Ref<SceneObject> levelObject,
                                       Ref<ViewController> closingFilm) {
    Time::SetScale(0.2f);
    MusicOff();
    fader->Show();
    ToggleControlUI(false);
    // The level and the hero are switched off only after this wait, so that the player doesn't see
    // them vanish.
    co_await fader->WaitForReady();

    GameUIManager::instance()->warningViewController->Close();
    levelObject->SetActive(false);
    // Kept in a local, so that the steps below act on the same character even if the selection
    // changes when its object is switched off.
    const Ref<PlayerEntity> hero = Player();
    hero->object().SetActive(false);
    // Has to come before the wait of two scaled seconds, which would last ten real ones at a scale
    // of 0.2.
    Time::SetScale(1);
    TogglePlayerControllability(*hero, false);
    hero->infiniteHp = true;
    co_await Seconds(2);

    // With or without a film, the controls stay off at the end; nothing here gives them back.
    if (!closingFilm) co_return;
    closingFilm->Show();
    co_await closingFilm->WaitForClosed();
}

Routine GameEventUtil::ThanksThenSplash(Ref<EndingViewController> view) {
    constexpr float kThanksDuration = 3;
    constexpr float kSplashFadeDuration = 0.3f;
    const Ref<CanvasGroup> thanks = view->thanksPanel;
    const Ref<CanvasGroup> splash = view->splashImagePanel;
    thanks->object().SetActive(true);
    co_await Seconds(kThanksDuration);

    thanks->object().SetActive(false);
    splash->object().SetActive(true);
    // Fades from 0 up to the alpha the panel was set to, so one set to 0.8 ends at 0.8. The fade
    // isn't awaited: the routine ends as it begins.
    Tween::Fade(splash, splash->alpha(), kSplashFadeDuration).From(0);
}

void GameEventUtil::ForbidRevival() { GameManager::instance()->canReviveWhenGameOver = false; }

Ref<LevelCountdownTimerController> GameEventUtil::StartCountdownTimer(float duration,
                                                                      std::function<void()> countdownFinishedAction,
                                                                      bool autoDestroyOnCountdownFinished) {
    // The timer starts in the next frame, so the fields and the subscription set after `Add` are
    // in place before it counts. `CountDownTo` relies on this too when it names the event on the
    // returned timer.
    const auto countdown = SceneObject::Create("Countdown")->Add<LevelCountdownTimerController>();
    countdown->duration = duration;
    countdown->autoDestroy = autoDestroyOnCountdownFinished;
    // An empty function isn't subscribed, because calling one throws. `CountDownTo` passes an
    // empty one.
    if (countdownFinishedAction) countdown->CountdownFinishedEvent.Subscribe(std::move(countdownFinishedAction));
    return countdown;
}

Ref<LevelCountdownTimerController> GameEventUtil::CountDownTo(std::string_view eventName, float duration) {
    const auto countdown = StartCountdownTimer(duration, {}, true);
    countdown->countdownFinishedEvent = eventName;
    return countdown;
}

}  // namespace kova
