/*
 * Plays the mission's story beats as routines that set the scene, wait on the state of the fight
 * and hand over to the next event with PlayEvent. The defence waits on the horde's death tally,
 * then starts the artillery attack, which waits until no gun is on and starts the siege. Around
 * cutscenes the controls are hidden and the squad and flag cannot lose health, so each switch
 * needs its counterpart before play resumes. The ending closes the story, tries to win the run and
 * gives rewards only if that worked.
 */
#include "game/modes/merdeka/FlagDefenceEvents.h"

#include "game/data/run/GameManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/views/UIViewController.h"
#include "game/level/interaction/HookableObject.h"
#include "game/modes/merdeka/FlagDefence.h"
#include "game/modes/merdeka/NPCDefenders.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"

namespace kova {

namespace MissionMerdeka2018 {

namespace {

// Both multipliers are global: a value set here holds for later camera shakes until it is set
// again, which is why the defence puts back 1.
void SetShakeMultipliers(float multiplier) {
    *MainCameraController::GlobalShakeStrengthMultiplier = *MainCameraController::GlobalShakeVibratoMultiplier =
        multiplier;
}

void SetHookable(const std::vector<Ref<HookableObject>>& hooks, bool isHookable) {
    for (const Ref<HookableObject>& hook : hooks) hook->SetIsHookable(isHookable);
}

/// The squad and the flag alike, while a cutscene or a story beat has the controls.
void SetEveryoneInfiniteHp(Entity& flag, bool infiniteHp) {
    GameEventUtil::TogglePlayersInfiniteHp(infiniteHp);
    flag.infiniteHp = infiniteHp;
}

}  // namespace

KOVA_TYPE(Event_DefenseOfTheFlag, GameEventObject) {
    KOVA_FIELDS(targetToProtect, npc_Dunmo, npc_Serrin, enemyHordeManager, objectiveDestroyedEnemyCount, cameraDistance,
                globalShakeSettingsMultiplier, flagStatsPanelController, entranceHooks, event_ArtilleryAttack);
}

Routine Event_DefenseOfTheFlag::Play() {
    SetHookable(entranceHooks, false);
    MainCameraController::instance()->distance = cameraDistance;
    flagStatsPanelController->Show();
    SetShakeMultipliers(globalShakeSettingsMultiplier);
    npc_Dunmo->Activate();
    npc_Serrin->Activate();
    enemyHordeManager->object().SetActive(true);
    enemyHordeManager->StartSpawnEnemies();

    // Deaths are counted, not spawns, and bursts keep coming meanwhile. Several enemies may fall
    // between two checks, so the count can pass the goal.
    co_await Until([this] { return enemyHordeManager->destroyedEnemyCount >= objectiveDestroyedEnemyCount; });
    co_await UntilPlayIsOn();

    enemyHordeManager->StopSpawnEnemies();
    SetShakeMultipliers(1);
    ToggleControlUI(false);
    // StopSpawnEnemies leaves those already out fighting, so the squad and the flag must be
    // shielded while the cutscene plays.
    SetEveryoneInfiniteHp(*targetToProtect, true);
    co_await Cutscene(std::string(CutsceneBarrierActivation));

    SetEveryoneInfiniteHp(*targetToProtect, false);
    ToggleControlUI(true);
    co_await Seconds(3);

    SetHookable(entranceHooks, true);
    event_ArtilleryAttack->PlayEvent();
}

KOVA_TYPE(Event_ArtilleryAttack, GameEventObject) {
    KOVA_FIELDS(targetToProtect, flagBarrier, playerDestination, artilleryWeaponsGroup, artilleryWeapons,
                artilleryWeaponFireIntervalMin, artilleryWeaponFireIntervalMax, flagStatsPanel, goldEnemyPanel,
                goldEnemyGroup, othersEnemyGroup, enemyGroup, event_EnemySiege, isAllArtilleryWeaponsDisabled,
                artilleryWeaponFireInterval);
    KOVA_METHODS(OnArtilleryWeaponOff);
}

void Event_ArtilleryAttack::OnFirstFrame() {
    GameScript::OnFirstFrame();
    for (const Ref<ArtilleryWeapon>& gun : artilleryWeapons) {
        gun->switchOffEvent.Subscribe(this, &Event_ArtilleryAttack::OnArtilleryWeaponOff);
    }
}

bool Event_ArtilleryAttack::IsAnyGunOn() const {
    return std::ranges::any_of(artilleryWeapons, [](const Ref<ArtilleryWeapon>& gun) { return gun->isOn(); });
}

// Reached when a gun is switched off, as happens once its last operator falls. Both results are
// worked out from the guns' present state, so a repeated call does no harm.
void Event_ArtilleryAttack::OnArtilleryWeaponOff() {
    isAllArtilleryWeaponsDisabled = !IsAnyGunOn();
    UpdateFireInterval();
}

// The fewer guns are on, the closer the interval comes to its maximum. With 3 of 4 on, silenced is
// 0.25, and a range of 2 to 6 seconds gives 3. An empty list counts as fully silenced, which also
// avoids dividing by zero.
void Event_ArtilleryAttack::UpdateFireInterval() {
    const auto manned =
        std::ranges::count_if(artilleryWeapons, [](const Ref<ArtilleryWeapon>& gun) { return gun->isOn(); });
    const float silenced = artilleryWeapons.empty() ? 1 : 1 - float(manned) / float(artilleryWeapons.size());
    artilleryWeaponFireInterval = Lerp(artilleryWeaponFireIntervalMin, artilleryWeaponFireIntervalMax, silenced);
}

Routine Event_ArtilleryAttack::FireGuns() {
    while (true) {
        // Checked each round as well as on the switch-off event, so that Play() is released even
        // if there are no guns to raise one. Past the next line at least one gun is on, which
        // Random::Pick relies on.
        isAllArtilleryWeaponsDisabled = !IsAnyGunOn();
        if (isAllArtilleryWeaponsDisabled || targetToProtect->isDestroyed()) co_return;

        std::vector<Ref<ArtilleryWeapon>> manned;
        std::ranges::copy_if(artilleryWeapons, std::back_inserter(manned),
                             [](const Ref<ArtilleryWeapon>& gun) { return gun->isOn(); });
        Random::Pick(manned)->Fire();
        co_await Seconds(artilleryWeaponFireInterval);
    }
}

Routine Event_ArtilleryAttack::Play() {
    enemyGroup->SetActive(true);
    artilleryWeaponsGroup->SetActive(true);
    artilleryWeaponFireInterval = OpeningFireInterval;
    // Not awaited: the guns fire alongside the story, at the opening interval set just before,
    // until UpdateFireInterval() sets the pace by the guns still on.
    Start(FireGuns());
    ToggleControlUI(false);
    SetEveryoneInfiniteHp(*targetToProtect, true);
    co_await Cutscene(std::string(CutsceneArtilleryAttack));

    UpdateFireInterval();
    co_await Say(std::string(DialogArtilleryAttack));
    co_await Cutscene(std::string(CutscenePlayerLeap));

    SetEveryoneInfiniteHp(*targetToProtect, false);
    ToggleControlUI(true);
    const Ref<PlayerEntity> leader = PlayerCharactersManager::instance()->players().at(0);
    leader->object().SetPose(playerDestination->position(), playerDestination->rotation());
    // The leader has just been moved, so the camera jumps along instead of travelling from the old
    // place.
    MainCameraController::instance()->SnapToTarget();
    // The panel comes before its enemies because a tag adds itself to the total in its first
    // frame, and is left out if there is no panel instance then.
    goldEnemyPanel->Show();
    goldEnemyGroup->SetActive(true);
    othersEnemyGroup->SetActive(true);

    co_await Until([this] { return isAllArtilleryWeaponsDisabled; });
    co_await UntilPlayIsOn();

    TogglePlayersInfiniteHp(true);
    flagStatsPanel->Close();
    targetToProtect->infiniteHp = true;
    flagBarrier->SetActive(false);
    enemyGroup->SetActive(false);
    AudioManager::StopMusic();
    // This routine does not bring the controls or normal health back; both are still switched when
    // event_EnemySiege is played.
    ToggleControlUI(false);
    co_await Seconds(1);

    co_await Say(std::string(DialogCrisisOver));
    event_EnemySiege->PlayEvent();
}

KOVA_TYPE(Event_Ending, SpecialMissionEnding) { KOVA_FIELDS(endingOverlay, goldEnemyPanelController); }

// The total holds only the tagged enemies that have begun to act, so one that never did cannot
// spoil the result, and 0 of 0 is perfect.
bool Event_Ending::IsPerfect() const {
    return goldEnemyPanelController->destroyedEnemyCount() >= goldEnemyPanelController->totalEnemyCount();
}

// The result comes back through isWon, so the caller's variable must outlive the routine; awaiting
// it, as Event_Ending::Play() does, ensures that.
Routine CloseTheNight(Ref<ViewController> endingOverlay, Ref<ViewController> endingPanel, bool& isWon) {
    if (endingOverlay) endingOverlay->Show();
    endingPanel->Show();
    co_await endingPanel->WaitForClosed();
    co_await GameEventUtil::Say(std::string(Event_Ending::DialogEpilogue));

    // Only a run still in play is won and rewarded.
    const Ref<GameManager> game = GameManager::instance();
    game->WinGame(false);
    // Read after WinGame(), since a run that was already lost does not become Completed. The
    // caller then skips both the rewards and the return to level selection.
    isWon = game->gameState() == GameState::Completed;
    if (!isWon) co_return;
    if (const auto win = GameUIManager::instance()->gameWinView.As<RunEndViewController>()) {
        win->showLevelResultView = false;
        win->autoClose = true;
        win->Show();
        co_await win->WaitForClosed();
    }
}

Routine Event_Ending::Play() {
    bool isWon = false;
    co_await CloseTheNight(endingOverlay, endingPanelController, isWon);
    if (!isWon) co_return;
    co_await GiveRewards(IsPerfect());
    LeaveForLevelSelection();
}

}  // namespace MissionMerdeka2018

}  // namespace kova
