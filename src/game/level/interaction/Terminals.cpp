/*
 * Holds what happens when the player uses a terminal, a treasure chest or a gadget portal. The
 * door, power and reactor terminals only set a switch on a press; the switch's events then call
 * back to update screens, effects and powered things, so a change made elsewhere has the same
 * result. The chest and the portal act directly, each behind a flag of its own that CanInteract
 * reads. The chest also looks itself up in the save when it starts.
 */
#include "game/level/interaction/Terminals.h"

#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Text3D.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/design/RewardManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/Effects.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/events/framework/GadgetUnlockEvent.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Power.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/ingame/InGameItemMenuController.h"

namespace kova {

KOVA_TYPE(DoorTerminal, GenericInterctableObject) {
    KOVA_FIELDS(doorSwitch, screenOn, screenOff, autoTurnOff, autoTurnOffTime, shouldDisplayTimer, timerUI, textTimer,
                floatIfLowerThan, canManualTurnOff);
}

void DoorTerminal::OnFirstFrame() {
    doorSwitch->ValueChangedEvent.Subscribe(this, &DoorTerminal::OnSwitchValueChanged);
}

// Without manual turn-off, a terminal that is on refuses the player until something else, such as
// the countdown, switches it off.
bool DoorTerminal::CanInteract(InteractableObjectHandler& /*candidate*/) {
    return canManualTurnOff || !doorSwitch->isOn();
}

void DoorTerminal::OnInteractionButtonDown() {
    GenericInterctableObject::OnInteractionButtonDown();
    // Off always becomes on. On becomes off only with canManualTurnOff; otherwise it is set to on
    // again.
    doorSwitch->SetIsOn(!(doorSwitch->isOn() && canManualTurnOff));
}

void DoorTerminal::OnSwitchValueChanged(bool isOn) {
    // The countdown starts from the switch's change, not from the press, so it also runs when
    // something else turned the switch on.
    if (isOn) onTime_ = Time::now();
    // timerUI is needed only when both flags are set, whereas either screen may be left empty.
    if (autoTurnOff && shouldDisplayTimer) timerUI->SetActive(isOn);
    if (screenOn) screenOn->SetActive(isOn);
    if (screenOff) screenOff->SetActive(!isOn);
}

void DoorTerminal::Tick() {
    if (!autoTurnOff || !doorSwitch->isOn()) return;

    // The subtraction is done in double and only the small result narrowed, so the countdown stays
    // exact late in a long session.
    const float remaining = autoTurnOffTime - float(Time::now() - onTime_);
    if (remaining < 0) doorSwitch->SetIsOn(false);
    // Still runs in the tick that switches off, with the value held at 0 so that no negative time
    // is shown.
    if (shouldDisplayTimer) ShowCountdown(std::max(remaining, 0.f));
}

// Works in whole tenths. With a limit of 1, 3.4 gives 30 and shows 3, while 0.47 gives 5 and shows
// 0.5. A value exactly at the limit already counts in tenths.
void DoorTerminal::ShowCountdown(float remaining) {
    const int tenths = remaining > floatIfLowerThan ? RoundToInt(remaining) * 10 : RoundToInt(remaining * 10);
    textTimer->SetText(fmt::format("{}", tenths / 10.0));
}

KOVA_TYPE(PowerTerminal, GenericInterctableObject) {
    KOVA_FIELDS(powerSwitch, switchableSceneObjects, playSwitchOnEvent, playSwitchOffEvent);
}

void PowerTerminal::OnFirstFrame() {
    const auto update = [this] { UpdateSwitchableObjects(false); };
    powerSwitch->switchOnEvent.Subscribe(this, update);
    powerSwitch->switchOffEvent.Subscribe(this, update);
    // Brings the listed things in line with the switch at the start, without playing any event.
    UpdateSwitchableObjects(true);
}

// The state is read from the switch rather than passed in, so the switch must hold its new value
// before it raises either event.
void PowerTerminal::UpdateSwitchableObjects(bool skipSwitchToggleEvent) {
    const bool isOn = powerSwitch->isOn();
    const bool showsEach = !skipSwitchToggleEvent && (isOn ? playSwitchOnEvent : playSwitchOffEvent);
    for (const Ref<SceneObject>& listed : switchableSceneObjects) {
        // Empty entries and objects without an ISwitchable are passed over.
        const Ref<ISwitchable> switchable = listed ? listed->Get<ISwitchable>() : nullptr;
        if (!switchable) continue;
        // Where the change is shown, the event receives the object and its new state, and this
        // loop sets nothing itself.
        showsEach ? GenericGameEventPlayer::PlaySwitchToggleEvent(*listed, isOn) : switchable->SetIsOn(isOn);
    }
}

void PowerTerminal::OnInteractionButtonDown() {
    GenericInterctableObject::OnInteractionButtonDown();
    powerSwitch->ToggleOnOff();
}

KOVA_TYPE(ReactorPowerCharger, Component) {
    KOVA_FIELDS(effect);
    KOVA_METHODS(SetIsOn);
}

void ReactorPowerCharger::SetIsOn(bool isOn) {
    isOn_ = isOn;
    SetPlaying(effect, isOn);
}

KOVA_TYPE(ReactorPowerTerminal, GenericInterctableObject) {
    KOVA_FIELDS(doorSwitch, chargers, generators, effect, screenShaker, turnOnOnStart, canTurnOn);
}

void ReactorPowerTerminal::OnFirstFrame() {
    doorSwitch->ValueChangedEvent.Subscribe(this, &ReactorPowerTerminal::OnSwitchValueChanged);
    // Subscribed first, so that a change made here already reaches the chargers and generators. If
    // both flags are false, the switch keeps the state it came with.
    if (turnOnOnStart || canTurnOn) doorSwitch->SetIsOn(turnOnOnStart);
}

// A running reactor can always be shut down; a stopped one needs canTurnOn to start.
bool ReactorPowerTerminal::canFlip() const { return doorSwitch->isOn() || canTurnOn; }

void ReactorPowerTerminal::OnInteractionButtonDown() {
    GenericInterctableObject::OnInteractionButtonDown();
    // Asked again because the switch may have changed since CanInteract was answered.
    if (!canFlip()) return;

    doorSwitch->SetIsOn(!doorSwitch->isOn());
    if (screenShaker) screenShaker->Shake();
}

// Each charger, each generator and its powerSource are used without a check, so the lists must
// have no empty entries.
void ReactorPowerTerminal::OnSwitchValueChanged(bool isOn) {
    SetPlaying(effect, isOn);
    for (const auto& charger : chargers) charger->SetIsOn(isOn);
    for (const auto& generator : generators) generator->powerSource->SetPower(isOn ? 1 : 0);
}

KOVA_TYPE(TreasureChest, GenericInterctableObject) {
    KOVA_FIELDS(id, oneTimeOnly, reward, collectedEffectTemplate, collectedEffectOffset);
}

void TreasureChest::OnFirstFrame() {
    const Ref<GameData> save = GameDataManager::gameData();
    // Without a save the chest counts as not yet collected.
    isCollected_ = save && save->levelObjectRecord().IsTreasureChestCollected(id);
    if (oneTimeOnly && isCollected_) Deactivate();
}

void TreasureChest::OnInteractionButtonDown() {
    if (!isCollected_) Collect();
}

// Does not look at isCollected_ itself, so a caller other than the button must do so first, or the
// reward is given twice.
void TreasureChest::Collect() {
    isCollected_ = true;
    // First, so that the save which the reward makes holds both.
    if (oneTimeOnly) GameDataManager::gameData()->levelObjectRecord().RecordCollectedTreasureChest(id);
    RewardManager::GiveReward(reward);

    GameUIManager::instance()->itemRewardPanel->Show(reward);
    SpawnEffect(collectedEffectTemplate, position() + collectedEffectOffset);
    if (reward.type == RewardType::ConsumableItem) {
        // The item menu may not exist, in which case there is no list to refresh.
        if (const auto itemMenu = InGameItemMenuController::instance()) itemMenu->ShouldRegenerateListItems();
    }
    // Applies to repeatable chests too, so within one visit even these are gone after paying.
    Deactivate();
}

KOVA_TYPE(GadgetPortal, GenericInterctableObject) {
    KOVA_FIELDS(animator, gadgetHologramRenderer, gadgetId, subsequentDialogName, subsequentTutorialName, doorExit,
                unlockEffect);
    type.Names("subsequentDialogName", NamedThing::Dialog);
    type.Names("subsequentTutorialName", NamedThing::Tutorial);
}

void GadgetPortal::OnFirstFrame() {
    // Until this has run the portal is inactive and refuses everyone.
    ToggleActiveState(true);
    // If no icon can be loaded, the hologram keeps the texture it has.
    if (const Asset<Sprite> icon = GadgetInfoManager::LoadGadgetIcon(gadgetId)) {
        gadgetHologramRenderer->material()->texture = icon->texture;
    }
}

void GadgetPortal::ToggleActiveState(bool active) {
    isActivated_ = active;
    animator->SetBool("isActivated", active);
}

// Only the show: isActivated_ stays as it was, so closing the portal takes a
// ToggleActiveState(false) as well.
void GadgetPortal::TriggerUnlockEffect() {
    animator->Play("Unlock");
    if (unlockEffect) unlockEffect->SetActive(true);
}

// An id without gadget info is refused, and so is a handler without a player; both are tested
// before their characterId is compared.
bool GadgetPortal::CanInteract(InteractableObjectHandler& candidate) {
    const GadgetInfo* gadgetInfo = GadgetInfoManager::GetGadgetInfo(gadgetId);
    return isActivated_ && gadgetInfo && candidate.playerEntity &&
           candidate.playerEntity->characterId == gadgetInfo->characterId;
}

void GadgetPortal::OnInteractionButtonDown() {
    GenericInterctableObject::OnInteractionButtonDown();

    GameEventManager::instance()->PlayEvent("GadgetUnlockEvent", [this](GameEventObject& event) {
        // A cast to a reference throws std::bad_cast on a mismatch, so the event played under this
        // name has to be a GadgetUnlockEvent.
        auto& unlock = dynamic_cast<GadgetUnlockEvent&>(event);
        unlock.gadgetPortal = this;
        unlock.gadgetId = gadgetId;
    });
    if (!subsequentDialogName.empty()) GenericGameEventPlayer::PlayDialogEvent(subsequentDialogName);
    // Requested at every use, unlike the dialog and the tutorial around it, which are skipped when
    // their names are empty.
    GenericGameEventPlayer::PlayGadgetMenuTutorialEvent();
    if (!subsequentTutorialName.empty()) GenericGameEventPlayer::PlayTutorialEvent(subsequentTutorialName);
}

}  // namespace kova
