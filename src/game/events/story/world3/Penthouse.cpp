/*
 * Plays the story beats of the penthouse boss fight and of the tower lockdown. Each Play is a
 * coroutine that locks the controls first, and who gives them back differs. The encounter ends
 * with them still locked and hands over to eventFightStarted; the fight's opening and the lockdown
 * unlock them; the victory scene goes straight to Win. During the encounter the squad is moved
 * through the npc_ walkers, while the entity_ references are the squad's own members.
 */
#include "game/events/story/world3/Penthouse.h"

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "game/bosses/grax/AnimatorController_Grax.h"
#include "game/bosses/grax/Enemy_Grax_BossMode.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/Effects.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/views/ViewController.h"
#include "game/level/switching/Switchable.h"
#include "game/level/triggers/SceneTriggers.h"

namespace kova {

// The private entity_Tavro, entity_Serrin and entity_Kalder are left out of this list, because
// Play fetches them from the squad on each run.
KOVA_TYPE(Event_World_3_Level_22_Encounter, GameEventObject) {
    KOVA_FIELDS(npc_Serrin, npc_Tavro, npc_Kalder, destination_Serrin, destination_Tavro, destination_Kalder,
                entity_Vulk, entity_Grax, eventFightStarted, ladderFoot, ladderTop, graxDashDuration,
                graxClimbDuration);
}

KOVA_TYPE(Event_World_3_Level_22_FightStarted, GameEventObject) {
    KOVA_FIELDS(npc_Serrin, entityVulk, stageBarrierSwitch, bossWarningViewController, battleMusic,
                battleCameraDistance);
}

KOVA_TYPE(Event_World_3_Level_22_VulkDefeated, GameEventObject) { KOVA_FIELDS(entity_Vulk, npc_Serrin); }

KOVA_TYPE(Event_World_3_Level_23_Death_Run, GameEventObject) {
    KOVA_FIELDS(deathRunTrigger, lockdownGate, gateDirection);
}

Routine Event_World_3_Level_22_Encounter::Play() {
    LockControls();
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    // Kept in members rather than locals because SendOff, which runs behind the blink, still needs
    // entity_Kalder.
    entity_Tavro = squad->GetPlayer(CharacterId::Tavro);
    entity_Serrin = squad->GetPlayer(CharacterId::Serrin);
    entity_Kalder = squad->GetPlayer(CharacterId::Kalder);
    CameraFollows(entity_Kalder);
    co_await Seconds(0.5);
    co_await Say(std::string(DialogOpening));

    Walk(npc_Serrin, destination_Serrin);
    Walk(npc_Tavro, destination_Tavro);
    Walk(npc_Kalder, destination_Kalder);
    // The three walks were started without waiting, so they overlap, and this single wait covers
    // them all.
    co_await Arrive({npc_Tavro, npc_Serrin, npc_Kalder});

    for (const Ref<PlayerEntity>& agent : {entity_Tavro, entity_Serrin, entity_Kalder}) AlertOver(agent);
    co_await Seconds(0.5);
    // The half turn is relative to the pose each figure already has: an upright figure at a
    // heading of 30 degrees ends at 210.
    for (const Ref<SceneObject>& figure : {entity_Vulk, entity_Grax})
        figure->SetRotation(figure->rotation() * AngleAxis(180, kUp));
    co_await Say(std::string(DialogEncounter));
    co_await SeeThemOff();

    // Behind the blink, Grax and Kalder leave the floor. Handing Kalder back from his walker puts him in the squad,
    // from which he goes at once.
    co_await Transition([this] { SendOff(); });
    co_await Say(std::string(DialogVulkFaceoff));

    // Kalder's walker was already handed back in SendOff, so only these two are left to release
    // before the fight.
    npc_Tavro->Deactivate();
    npc_Serrin->Deactivate();
    eventFightStarted->PlayEvent();
}

// Grax darts along the glass to the ladder and up it, out of sight, while Kalder runs after him to its foot.
Routine Event_World_3_Level_22_Encounter::SeeThemOff() {
    // With either marker unset the dash is skipped, and SendOff still takes Grax and Kalder away
    // behind the blink.
    if (!ladderFoot || !ladderTop) co_return;

    // Not awaited until the last line, so Kalder runs while Grax dashes and climbs.
    Walk(npc_Kalder, ladderFoot);
    const Ref<Enemy_Grax_BossMode> grax = entity_Grax->Get<Enemy_Grax_BossMode>();
    // Takes the ladder's place on the floor but keeps Grax's own height, so the dash stays level:
    // with Grax at height 0 and the marker at (4, 1.2, 6), he runs to (4, 0, 6).
    const Vec3 foot = WithY(ladderFoot->position(), entity_Grax->position().y);
    entity_Grax->SetRotation(LookRotation(Flat(foot - entity_Grax->position())));
    if (grax) SpawnEffect(grax->evadeEffectTemplate, entity_Grax->position() + grax->evadeEffectOffset);
    // The tween moves the body, so the animator is given its speed by hand here and set back to 0
    // before the climb. Without the boss component, effects and animation are skipped but the
    // moves still play.
    if (grax && grax->animationController) grax->animationController->UpdatePlanarSpeed(8);
    co_await Tween::Move(entity_Grax, foot, graxDashDuration).Eased(Ease::OutQuad);

    if (grax && grax->animationController) grax->animationController->UpdatePlanarSpeed(0);
    entity_Grax->SetRotation(LookRotation(Flat(ladderTop->position() - foot)));
    // With the default durations, the dash and the climb take 0.5 + 0.7 = 1.2 seconds.
    co_await Tween::Move(entity_Grax, ladderTop->position(), graxClimbDuration).Eased(Ease::InQuad);
    if (grax) SpawnEffect(grax->evadeEffectTemplate, entity_Grax->position() + grax->evadeEffectOffset);
    entity_Grax->SetActive(false);
    co_await Arrive({npc_Kalder});
}

void Event_World_3_Level_22_Encounter::SendOff() {
    // Repeats what SeeThemOff does at the top of the ladder, because that routine may have
    // returned early with Grax still on the floor.
    entity_Grax->SetActive(false);
    npc_Kalder->Deactivate();
    PlayerCharactersManager::instance()->RemovePlayer(entity_Kalder);
    entity_Kalder->object().SetActive(false);
}

Routine Event_World_3_Level_22_FightStarted::Play() {
    LockControls();
    bossWarningViewController->Show();
    ChangeBackgroundMusic(battleMusic);
    stageBarrierSwitch->SetIsOn(true);
    CameraTargetSelectedPlayer();
    MainCameraController::instance()->ChangeDistance(battleCameraDistance, 0.3f, Ease::OutQuad);
    co_await Seconds(2);

    // Vulk is enabled only after the two-second hold, by which time the 0.3-second camera move is
    // over.
    entityVulk->SetEnabled(true);
    npc_Serrin->Activate();
    // Serrin is now driven by npc_Serrin, so the player's selection is put on Tavro before the
    // controls open.
    PlayerCharactersManager::instance()->SwitchPlayer(CharacterId::Tavro);
    UnlockControls();
}

Routine Event_World_3_Level_22_VulkDefeated::Play() {
    LockControls();
    npc_Serrin->Deactivate();
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    // Keeps leftover damage from costing a life during the closing scene. Nothing here clears the
    // flag, as the script ends in Win.
    for (const Ref<PlayerEntity>& agent : squad->players()) agent->infiniteHp = true;
    AudioManager::CrossFadeMusic({}, 1);
    co_await Seconds(2);

    const Ref<PlayerEntity> tavro = squad->GetPlayer(CharacterId::Tavro);
    const Ref<PlayerEntity> serrin = squad->GetPlayer(CharacterId::Serrin);
    Face(*tavro, entity_Vulk);
    Face(*serrin, entity_Vulk);
    CameraFollows(tavro);
    MainCameraController::instance()->ClearAllLockedOnTargets();
    co_await Seconds(0.5);
    co_await Say(std::string(DialogVulkDefeated));
    co_await Seconds(0.5);
    Win();
}

Routine Event_World_3_Level_23_Death_Run::Play() {
    LockControls();
    co_await Seconds(0.5);
    co_await Say(std::string(DialogDeathRun));
    co_await Seconds(0.5);
    deathRunTrigger->object().SetActive(true);
    UnlockControls();
    co_await Seconds(0.5);
    // The gate takes its closed pose in one step, half a second after the controls are back, so
    // the player may already be moving.
    lockdownGate->SetPose(gateDirection->position(), gateDirection->rotation());
}

}  // namespace kova
