/*
 * Runs a dash and the effects, damage and statistics that go with it. The mover owns the dash
 * itself: a press asks it to start, and Tick watches it and switches the effects and damage
 * trigger off once it is over. Variants that override OnDashStarted do their counting there and
 * then call the base version, which reports the use. The suit adds two timed routines, one for the
 * illusion and one for slow motion, whose ending steps can also be called early.
 */
#include "game/gadgets/gadgets/DashGadget.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/data/Ids.h"
#include "game/data/run/GameManager.h"
#include "game/data/save/SaveRecords.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/combat/IllusionaryEntityController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/audio/AudioManager.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/level/hazards/Breakables.h"

namespace kova {

KOVA_TYPE(DashGadgetLevelStats) { KOVA_FIELDS(dashDuration, energyCost, dashDamage, illusionaryDuration); }

KOVA_TYPE(DashGadget, PlayerGadget) {
    KOVA_FIELDS(dealDamage, damageTrigger, dashEffect, landDustEffect, dashBlastEffectTemplate, dashBlastEffectOffset,
                dashSound, statsList);
}

const DashGadgetLevelStats& DashGadget::stats() const { return LevelStatsUtility::GetCurrentStats(statsList, level); }

void DashGadget::Initialize(Ref<SceneObject> player) {
    PlayerGadget::Initialize(player);
    mover_ = player->Get<EntityCharacterController>();
    mover_->dashDuration = stats().dashDuration;
    // Without damage the trigger is not touched anywhere, so it may be left unset.
    if (!dealDamage) return;

    damageTrigger->ignoreEntityTags = {ownerEntity->entityTag};
    damageTrigger->ownerEntity = ownerEntity;
    // A multiplier of 1.3 and a dash damage of 12 give 15.6, rounded to 16. Later changes to the
    // multiplier don't reach the trigger until the next Initialize.
    damageTrigger->damage = RoundToInt(ownerEntity->attackMultiplier * stats().dashDamage);
}

void DashGadget::OnActionButtonDown() {
    if (!mover_->canMove || !CheckEnergy(stats().energyCost) || mover_->isDashing()) return;
    mover_->StartDash();
    // The mover may refuse to start, so it is asked again before energy is spent or anything is
    // shown.
    if (!mover_->isDashing()) return;

    SpendEnergy(stats().energyCost);
    ToggleDashEffect(true);
    SpawnEffect(dashBlastEffectTemplate, OffsetFrom(object(), dashBlastEffectOffset), rotation());
    AudioManager::PlaySoundOneShot(dashSound);
    ToggleDamageTrigger(true);
    OnDashStarted();
}

void DashGadget::Cancel() {
    // A button release leads here even when its press was refused, so these steps also run with no
    // dash under way.
    mover_->EndDash();
    ToggleDashEffect(false);
    ToggleDamageTrigger(false);
}

void DashGadget::Tick() {
    // Before Initialize there is no mover. After that, this catches a dash that ran its full
    // duration while the button was still held.
    if (!mover_ || mover_->isDashing()) return;
    if (isPlayingDashEffect_) ToggleDashEffect(false);
    ToggleDamageTrigger(false);
}

void DashGadget::ToggleDashEffect(bool active) {
    isPlayingDashEffect_ = active;
    SetPlaying(dashEffect, active);
    // Dust starts only from the ground but is stopped in either case, since the wearer may have
    // left the ground during the dash.
    if (!active || mover_->isGrounded()) SetPlaying(landDustEffect, active);
}

void DashGadget::ToggleDamageTrigger(bool active) {
    if (dealDamage) damageTrigger->object().SetActive(active);
}

void DashGadget::OnDashStarted() { ReportGadgetUse(gadgetId); }

KOVA_PLAIN_TYPE(Gadget_MechDash, DashGadget);

KOVA_PLAIN_TYPE(DashBootsGadget, DashGadget);

void DashBootsGadget::OnDashStarted() {
    // The two boots have separate counters. With another id neither goes up, but the use is still
    // reported.
    if (gadgetId == GadgetId::DashBoots) CountInStatistics(&GameStatistics::usageCount_AeroBoots);
    if (gadgetId == GadgetId::DashBootsTypeII) CountInStatistics(&GameStatistics::usageCount_AeroBootsII);
    DashGadget::OnDashStarted();
}

KOVA_PLAIN_TYPE(DashPawsGadget, DashGadget);

void DashPawsGadget::OnDashStarted() {
    CountInStatistics(&GameStatistics::usageCount_PawSprint);
    DashGadget::OnDashStarted();
}

KOVA_TYPE(DashGearGadget, DashGadget) { KOVA_FIELDS(objectBreaker); }

void DashGearGadget::OnFirstFrame() { objectBreaker->BreakObjectEvent.Subscribe(this, &DashGearGadget::OnBreakObject); }

void DashGearGadget::OnBreakObject() {
    ReportFeat(&GameStatistics::destroyedWallCount_ArmorCharge, "BreakWallWithArmorCharge");
}

KOVA_PLAIN_TYPE(DashSuitGadget, DashGadget);

void DashSuitGadget::Initialize(Ref<SceneObject> player) {
    DashGadget::Initialize(player);
    illusionaryEntityController_ = player->Get<IllusionaryEntityController>();
    // Unsubscribing first leaves one subscription after a repeated Initialize; two would start two
    // slow-downs for one hit.
    ownerEntity->DamagePassedByEvent.Unsubscribe(this, &DashSuitGadget::OnDamagePassedBy);
    ownerEntity->DamagePassedByEvent.Subscribe(this, &DashSuitGadget::OnDamagePassedBy);
}

void DashSuitGadget::OnDashStarted() {
    CountInStatistics(&GameStatistics::usageCount_DashSuit);
    DashGadget::OnDashStarted();
    // Without a controller, or with a duration of zero or less, the suit dashes with no illusion.
    if (!illusionaryEntityController_ || stats().illusionaryDuration <= 0) return;

    // The old timer would cut a new illusion short: with 0.5 seconds and dashes at 0 and 0.3, it
    // would end at 0.5 instead of 0.8.
    turnIllusionaryRoutine_.Stop();
    turnIllusionaryRoutine_ = Start(TurnIllusionary(stats().illusionaryDuration));
}

void DashSuitGadget::Cancel() {
    DashGadget::Cancel();
    EndIllusion();
}

// Its routines end here, before they have undone their work.
void DashSuitGadget::OnDeactivated() {
    if (isIllusionary_) EndIllusion();
    // The flag limits the reset to a slow-down this suit began, because the time scale is shared
    // by the whole game.
    if (isSlowingTime_) EndSlowDown();
}

Routine DashSuitGadget::TurnIllusionary(float duration) {
    isIllusionary_ = true;
    illusionaryEntityController_->TurnIllusionary();
    co_await Seconds(duration);
    EndIllusion();
}

void DashSuitGadget::EndIllusion() {
    isIllusionary_ = false;
    // When Cancel gets here before the wait is over, this keeps the routine from waking later and
    // ending the illusion a second time.
    turnIllusionaryRoutine_.Stop();
    if (illusionaryEntityController_) illusionaryEntityController_->CancelIllusionary();
}

void DashSuitGadget::OnDamagePassedBy() { Start(SlowDownTime(StandardSlowDownTimeDuration)); }

Routine DashSuitGadget::SlowDownTime(float duration) {
    isSlowingTime_ = true;
    Time::SetScale(SlowDownTimeScale);
    co_await Seconds(duration);
    EndSlowDown();
}

void DashSuitGadget::EndSlowDown() {
    isSlowingTime_ = false;
    // The normal scale is left to the game manager rather than written here as 1.
    if (const auto game = GameManager::instance()) game->ResetTimeScale();
}

}  // namespace kova
