/*
 * Carries loads along a belt each tick while its texture scrolls in step. The belt's logic is a
 * template over the carrier it derives from, so both belt types share one body. A distributor
 * counts loads leaving its triggers to decide which way the belt runs, and a separate alert
 * component raises events as the player enters a zone and some time after the player has left.
 */
#include "game/level/movers/ConveyorBelt.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/framework/time/GameTime.h"
#include "game/level/Axes.h"

namespace kova {

KOVA_ENUM(BeltDirection, Forward, Backward);

template <class Carrier>
template <class Subclass>
void Belt<Carrier>::DescribeBelt(TypeBuilder<Subclass>& type) {
    KOVA_FIELDS(belt, beltRenderer, beltStart, beltEnd, length, speed, direction, beltTriggerCollider,
                extendedBeltTriggerLength, triggerExtendBothSide, tilingMultiplier, tilingScrollSpeedMultiplier,
                lerpTime);
    KOVA_PROPERTY(isOn_, SetIsOn);
    KOVA_METHODS(SetIsOn, SetDirectionForward, SetDirectionBackward, SetInverseDirection, SetSpeed, SetSpeedPositive,
                 SetSpeedNegative, GraduallyChangeSpeed, OnLengthChanged);
}

template <class Carrier>
void Belt<Carrier>::OnFirstFrame() {
    Carrier::OnFirstFrame();
    // Applies the stored value again so that the sound matches it from the start.
    SetIsOn(isOn_);
    beltRenderer->material()->textureScale.y = length * tilingMultiplier;
}

template <class Carrier>
void Belt<Carrier>::SetIsOn(bool isOn) {
    isOn_ = isOn;
    SetPlaying(this->template Get<AudioSource>(), isOn);
}

template <class Carrier>
void Belt<Carrier>::Tick() {
    if (!isOn_) return;

    // The direction's numeric value is a factor here, so its sign decides which way loads travel.
    // At speed 2, a factor of 1 and a frame of 0.02 s, they move 0.04.
    const float travel = speed * float(direction) * GameTime::deltaTime();
    this->MovePassengers(this->forward() * travel);
    // Skipped while out of sight, where the scroll would not be noticed; the loads move
    // regardless.
    if (beltRenderer->isVisible()) beltRenderer->material()->textureOffset.y += travel * tilingScrollSpeedMultiplier;
}

// With a lerpTime of 1 and frames of 0.25 s, the shares are 0.25, 0.5 and 0.75, and then the
// target is set exactly. A lerpTime of 0 skips the loop, and with it the division.
template <class Carrier>
Routine Belt<Carrier>::SpeedLerp(float targetSpeed) {
    const float startSpeed = speed;
    for (float time = Time::delta(); time < lerpTime; time += Time::delta()) {
        speed = Lerp(startSpeed, targetSpeed, time / lerpTime);
        co_await NextFrame();
    }
    speed = targetSpeed;
}

template <class Carrier>
void Belt<Carrier>::OnLengthChanged() {
    belt->SetLocalScale(WithZ(belt->localScale(), length));

    // The trigger is stretched with the belt, so it is measured in belt lengths.
    const float size = 1 + extendedBeltTriggerLength * (triggerExtendBothSide ? 2 : 1) / length;
    beltTriggerCollider->SetSize(WithZ(beltTriggerCollider->size(), size));
    beltTriggerCollider->SetCenter(WithZ(beltTriggerCollider->center(), triggerExtendBothSide ? 0 : (size - 1) / 2));

    beltStart->SetPosition(this->position());
    beltEnd->SetPosition(this->position() + this->forward() * length);
}

// The member definitions live in this source file, so a belt on another carrier needs its own line
// here to link.
template class Belt<ObjectCarrier>;
template class Belt<ObjectCarrierCrate>;

KOVA_TYPE(ConveyorBelt, ObjectCarrier) { DescribeBelt(type); }
KOVA_TYPE(ConveyorBeltCrate, ObjectCarrierCrate) { DescribeBelt(type); }

KOVA_TYPE(ConveyorBeltDistributor, Component) {
    KOVA_FIELDS(conveyorBelt, platformTriggers, positiveDirectionCount, negativeDirectionCount, currentCount,
                customAffectedPassengerLayers, affectedPassengerLayers);
    KOVA_METHODS(DirectionChange);
}

void ConveyorBeltDistributor::OnFirstFrame() {
    if (!conveyorBelt) conveyorBelt = Get<ConveyorBelt>();
    for (const Ref<CollisionMessageRelay>& trigger : platformTriggers) {
        trigger->TriggerExitEvent.Subscribe(this, &ConveyorBeltDistributor::OnPlatformTriggerExit);
    }
    if (!customAffectedPassengerLayers) affectedPassengerLayers = conveyorBelt->passengerLayers;
    // Sets the first direction and uses up the first count of the cycle.
    DirectionChange();
}

// With 2 positive and 1 negative, the start and the first exit run positive, the second exit
// negative, and the third begins again. If both counts are 0, the speed is left alone.
void ConveyorBeltDistributor::DirectionChange() {
    const int cycle = positiveDirectionCount + negativeDirectionCount;
    if (currentCount < positiveDirectionCount) {
        conveyorBelt->SetSpeedPositive();
    } else if (currentCount < cycle) {
        conveyorBelt->SetSpeedNegative();
    }
    if (++currentCount >= cycle) currentCount = 0;
}

void ConveyorBeltDistributor::OnPlatformTriggerExit(CollisionMessageRelay& /*sender*/, Collider& other) {
    // Things that do not count as load on these layers leave the cycle where it is.
    if (conveyorBelt && ObjectCarrier::IsLoad(other, affectedPassengerLayers, object())) DirectionChange();
}

KOVA_TYPE(ConveyerBeltScannerAlertState, Component) {
    KOVA_FIELDS(initializeEvent, immediateAlertBeginEvent, immediateAlertEndEvent, alertBeginEvent, alertEndEvent,
                delayAlertBeginEvent, delayAlertEndEvent, alertDuration);
}

void ConveyerBeltScannerAlertState::OnZoneEnter(Collider& other) {
    if (!other.Get<PlayerEntity>()) return;

    immediateAlertBeginEvent();
    // Tested before the state changes below. A player who returns during the cooldown raises the
    // immediate event again but not the delayed one, since the alert had not ended.
    if (alertState_ == AlertState::NotAlert) CallLater(delayAlertBeginEvent, [this] { InvokeAlertBeginEvent(); });
    elapsedTime_ = 0;
    alertState_ = AlertState::Alert;
}

void ConveyerBeltScannerAlertState::OnZoneExit(Collider& other) {
    if (other.Get<PlayerEntity>()) alertState_ = AlertState::Cooldown;
}

// Time counts only after the player has left. With a duration of 3, coming back after 2 resets it,
// and the next exit starts a full 3 again.
void ConveyerBeltScannerAlertState::Tick() {
    if (alertState_ != AlertState::Cooldown) return;
    elapsedTime_ += Time::delta();
    if (elapsedTime_ < alertDuration) return;

    elapsedTime_ = 0;
    alertState_ = AlertState::NotAlert;
    immediateAlertEndEvent();
    CallLater(delayAlertEndEvent, [this] { InvokeAlertEndEvent(); });
}

}  // namespace kova
