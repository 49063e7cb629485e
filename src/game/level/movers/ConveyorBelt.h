#pragma once

#include "game/level/movers/ObjectCarrier.h"
#include "game/level/switching/Switchable.h"

namespace kova {

class BoxCollider;
class Renderer;

enum class BeltDirection { Forward = 1, Backward = -1 };

/// A carrier that stands still, and runs its passengers along its forward axis.
template <class Carrier>
class Belt : public Carrier, public ISwitchable {
public:
    using Direction = BeltDirection;

    Ref<SceneObject> belt;  ///< A unit long, until it is laid out.
    Ref<Renderer> beltRenderer;
    Ref<SceneObject> beltStart;
    Ref<SceneObject> beltEnd;
    float length = 1;
    float speed = 0;  ///< Below 0 it runs against `direction`.
    Direction direction = Direction::Forward;
    Ref<BoxCollider> beltTriggerCollider;
    float extendedBeltTriggerLength = 0.2f;  ///< Sees its load well off the far end.
    bool triggerExtendBothSide = false;
    float tilingMultiplier = 3;
    float tilingScrollSpeedMultiplier = -1;
    float lerpTime = 1;  ///< How long a gradual change of speed takes.

    bool isOn() const override { return isOn_; }
    void SetIsOn(bool isOn) override;

    void SetDirectionForward() { direction = Direction::Forward; }
    void SetDirectionBackward() { direction = Direction::Backward; }
    void SetInverseDirection() { direction = Direction(-int(direction)); }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void SetSpeedPositive() { speed = std::abs(speed); }
    void SetSpeedNegative() { speed = -std::abs(speed); }
    void GraduallyChangeSpeed(float targetSpeed) { this->Start(SpeedLerp(targetSpeed)); }
    void OnLengthChanged();  ///< Lays its parts out.

protected:
    template <class Subclass>
    static void DescribeBelt(TypeBuilder<Subclass>& type);

    void OnFirstFrame() override;
    void Tick() override;

private:
    Routine SpeedLerp(float targetSpeed);

    bool isOn_ = true;
};

extern template class Belt<ObjectCarrier>;
extern template class Belt<ObjectCarrierCrate>;

class ConveyorBelt : public Belt<ObjectCarrier> {
public:
    static void Describe(TypeBuilder<ConveyorBelt>& type);
};

/// For belts that meet: a crate stays with the one it is on until it has left that.
class ConveyorBeltCrate : public Belt<ObjectCarrierCrate> {
public:
    static void Describe(TypeBuilder<ConveyorBeltCrate>& type);
};

/// Sends so many items off one end of a belt, and then so many off the other.
class ConveyorBeltDistributor : public Component {
public:
    static void Describe(TypeBuilder<ConveyorBeltDistributor>& type);

    Ref<ConveyorBelt> conveyorBelt;  ///< Its own object's, when not set.
    std::vector<Ref<CollisionMessageRelay>> platformTriggers;
    int positiveDirectionCount = 1;
    int negativeDirectionCount = 1;
    int currentCount = 0;
    bool customAffectedPassengerLayers = true;  ///< Otherwise the belt's.
    LayerMask affectedPassengerLayers;          ///< Nothing counts until this is filled in.

    void DirectionChange();

protected:
    void OnFirstFrame() override;

private:
    void OnPlatformTriggerExit(CollisionMessageRelay& sender, Collider& other);
};

/// A scanner that raises an alert at a hero, and keeps it up for a while after they have left.
class ConveyerBeltScannerAlertState : public Component {
public:
    static void Describe(TypeBuilder<ConveyerBeltScannerAlertState>& type);

    enum class AlertState { NotAlert, Alert, Cooldown };

    ReactionList<> initializeEvent;
    ReactionList<> immediateAlertBeginEvent;  ///< At every entry.
    ReactionList<> immediateAlertEndEvent;
    ReactionList<> alertBeginEvent;  ///< After its delay, once for each alert.
    ReactionList<> alertEndEvent;
    float delayAlertBeginEvent = 0.3f;
    float delayAlertEndEvent = 0;
    float alertDuration = 3;

    AlertState alertState() const { return alertState_; }

    void InvokeAlertBeginEvent() { alertBeginEvent(); }
    void InvokeAlertEndEvent() { alertEndEvent(); }

protected:
    void OnFirstFrame() override { initializeEvent(); }
    void Tick() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    AlertState alertState_ = AlertState::NotAlert;
    float elapsedTime_ = 0;
};

}  // namespace kova
