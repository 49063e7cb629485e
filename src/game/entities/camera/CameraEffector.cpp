/*
 * Changes the camera while a player character stands in a trigger volume. A volume records the
 * character in visitors_, registers with the rig and adds itself to a link on the character;
 * Dismiss undoes all three, whether an exit, a deactivation or the check in Tick calls for it. The
 * concrete effectors turn ApplyEffect and RevertEffect into calls on the rig, such as a tween to a
 * target value and one back to the rig's default. Rig() dereferences the camera instance, so a
 * camera must exist whenever it is used.
 */
#include "game/entities/camera/CameraEffector.h"

#include "engine/physics/Collider.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraModes.h"

namespace kova {
namespace {

MainCameraController& Rig() { return *MainCameraController::instance(); }

void ToggleOrbit(bool enabled) {
    // On a rig of another kind the cast yields nothing and the call has no effect.
    if (const auto orbit = MainCameraController::instance().As<MainCameraController_OrbitMode>())
        orbit->enableOrbitMode = enabled;
}

}  // namespace

KOVA_PLAIN_TYPE(CameraEffectorLink, Component);

void CameraEffectorLink::AddEffector(CameraEffector& effector) {
    // An effector already listed keeps its place, so adding it again does not make it the latest.
    if (std::ranges::count(effectors_, Ref(effector)) == 0) effectors_.push_back(effector);
}

void CameraEffectorLink::RemoveEffector(CameraEffector& effector) { std::erase(effectors_, Ref(effector)); }

std::vector<Ref<CameraEffector>> CameraEffectorLink::GetEffectors(const TypeInfo& effectorType) const {
    std::vector<Ref<CameraEffector>> matches;
    for (const Ref<CameraEffector>& effector : effectors_) {
        // Comparing type records leaves subclasses out: a search for CameraEffector_Offset does
        // not return an OrbitCameraEffector_Offset. Matches keep their order of entry, so the last
        // one is the newest.
        if (effector && &effector->typeInfo() == &effectorType) matches.push_back(effector);
    }
    return matches;
}

KOVA_TYPE(CameraEffector, Component) { KOVA_METHODS(ApplyEffect, RevertEffect); }

void CameraEffector::OnActivated() {
    // The flag is never lowered again, so a volume switched off and on later takes entries at
    // once.
    if (!readyToTrigger_) Start(DelayInitialized());
}

Routine CameraEffector::DelayInitialized() {
    co_await NextPhysicsStep();
    readyToTrigger_ = true;
}

// A volume switched off reports no exits, so it lets go of whoever stands in it now; switched on again, it hears fresh
// entries. Without a camera (the scene is going) there is nothing to revert.
void CameraEffector::OnDeactivated() {
    if (!MainCameraController::instance()) return visitors_.clear();
    // Dismiss erases from visitors_, so the loop walks a copy.
    for (const Visitor& visitor : std::vector(visitors_)) Dismiss(visitor.character);
}

void CameraEffector::OnZoneEnter(Collider& other) {
    const Ref<SceneObject> character = other.object();
    if (!readyToTrigger_ || !other.Get<PlayerEntity>()) return;
    // A character reported twice, for instance through a second collider, is registered once.
    if (std::ranges::count(visitors_, character, &Visitor::character) > 0) return;

    // The collider is stored as well, because HasSlippedOut asks it whether an exit can still be
    // reported.
    visitors_.push_back({character, other});
    AddEffector(character);
}

void CameraEffector::OnZoneExit(Collider& other) {
    if (readyToTrigger_ && other.Get<PlayerEntity>()) Dismiss(other.object());
}

void CameraEffector::Tick() {
    for (const Visitor& visitor : std::vector(visitors_)) {
        // The order of the tests matters: HasSlippedOut dereferences the character. For one that
        // is gone, Dismiss only drops the record, as RemoveEffector returns on an empty reference.
        if (!visitor.character || HasSlippedOut(visitor)) Dismiss(visitor.character);
    }
}

// A character that is moved while switched off, as for a respawn, leaves without an exit being reported.
bool CameraEffector::HasSlippedOut(const Visitor& visitor) const {
    // A live collider is left to the exit event. Only without one is the position tested, so a
    // character switched off inside the volume stays registered until it is moved out.
    const bool reportsItself = visitor.collider && visitor.collider->isLive();
    return !reportsItself && !IsWithinEffectorBounds(*visitor.character);
}

bool CameraEffector::IsWithinEffectorBounds(const SceneObject& target) const {
    // Tests a single point, so a character whose position is outside counts as out even if its
    // body still overlaps the volume.
    return Get<Collider>()->bounds().Contains(target.position());
}

// Takes its own copy of the reference: one that pointed into visitors_ would change while the
// erase shifts the elements.
void CameraEffector::Dismiss(Ref<SceneObject> character) {
    std::erase_if(visitors_, [&](const Visitor& visitor) { return visitor.character == character; });
    RemoveEffector(character);
}

void CameraEffector::AddEffector(const Ref<SceneObject>& triggerTarget) {
    if (!triggerTarget) return;

    Rig().AddEffector(triggerTarget, *this);
    // The link is created on the first entry and afterwards reused by other volumes.
    triggerTarget->GetOrAdd<CameraEffectorLink>()->AddEffector(*this);
}

void CameraEffector::RemoveEffector(const Ref<SceneObject>& triggerTarget) {
    if (!triggerTarget) return;

    // The camera goes first: it needs to see where in the link this one stood.
    Rig().RemoveEffector(triggerTarget, *this);
    if (const auto link = triggerTarget->Get<CameraEffectorLink>()) link->RemoveEffector(*this);
}

void CameraEffector::OnRemoved(bool shouldRevertEffect) {
    // When false, the camera is left as this effector set it.
    if (shouldRevertEffect) RevertEffect();
}

KOVA_TYPE(CameraTweenEffector, CameraEffector) {
    KOVA_FIELDS(transitionDuration, easeTypeWhenApply, easeTypeWhenRevert);
}

KOVA_TYPE(CameraEffector_Distance, CameraTweenEffector) { KOVA_FIELDS(targetDistance); }

void CameraEffector_Distance::ApplyEffect() {
    Rig().ChangeDistance(targetDistance, transitionDuration, easeTypeWhenApply);
}

void CameraEffector_Distance::RevertEffect() {
    // Goes back to the rig's default, not to the distance that held on entry.
    Rig().ChangeDistance(Rig().defaultDistance, transitionDuration, easeTypeWhenRevert);
}

KOVA_TYPE(CameraEffector_Offset, CameraTweenEffector) { KOVA_FIELDS(targetOffset); }

void CameraEffector_Offset::ApplyEffect() { Rig().ChangeOffset(targetOffset, transitionDuration, easeTypeWhenApply); }

void CameraEffector_Offset::RevertEffect() {
    Rig().ChangeOffset(Rig().defaultOffset, transitionDuration, easeTypeWhenRevert);
}

KOVA_TYPE(CameraEffector_Rotation, CameraTweenEffector) { KOVA_FIELDS(targetRotation, overwriteDefaultRotation); }

void CameraEffector_Rotation::ApplyEffect() {
    Rig().ChangeRotation(targetRotation, transitionDuration, easeTypeWhenApply);
    // The default changes at once, while the camera is still turning. Other rotation effectors
    // that revert later turn to this new default.
    if (overwriteDefaultRotation) Rig().defaultRotation = Euler(targetRotation);
}

void CameraEffector_Rotation::RevertEffect() {
    // The target has become the default, so there is nothing to turn back to.
    if (overwriteDefaultRotation) return;
    Rig().ChangeRotation(EulerAngles(Rig().defaultRotation), transitionDuration, easeTypeWhenRevert);
}

KOVA_TYPE(CameraEffector_FocusTarget, CameraEffector) { KOVA_FIELDS(focusTarget); }

// Each volume holds its focus in its own name, so that a lock-on looking away, or another volume on the same focus,
// leaves it alone.
void CameraEffector_FocusTarget::ApplyEffect() { Rig().AddLockedOnTarget(focusTarget, object()); }

// Must name the same target and holder as ApplyEffect, since the pair identifies the hold.
void CameraEffector_FocusTarget::RevertEffect() { Rig().RemoveLockedOnTarget(focusTarget, object()); }

// Focus targets add up rather than replace each other, so each volume takes its own hold away.
void CameraEffector_FocusTarget::OnRemoved(bool) { RevertEffect(); }

KOVA_PLAIN_TYPE(CameraEffector_ToggleOrbitMode, CameraEffector);

void CameraEffector_ToggleOrbitMode::ApplyEffect() { ToggleOrbit(false); }

// Switches the orbit on whatever its state was before ApplyEffect.
void CameraEffector_ToggleOrbitMode::RevertEffect() { ToggleOrbit(true); }

KOVA_PLAIN_TYPE(OrbitCameraEffector_Offset, CameraEffector_Offset);

void OrbitCameraEffector_Offset::ApplyEffect() {
    // The orbit follow reads only the y of the rig's offset, so a change in x or z would not show
    // while it runs.
    ToggleOrbit(false);
    CameraEffector_Offset::ApplyEffect();
}

void OrbitCameraEffector_Offset::RevertEffect() {
    ToggleOrbit(true);
    CameraEffector_Offset::RevertEffect();
}

KOVA_TYPE(OrbitCameraEffector_Rotation, CameraTweenEffector) { KOVA_FIELDS(targetRotation); }

void OrbitCameraEffector_Rotation::ApplyEffect() {
    ToggleOrbit(false);
    Rig().ChangeRotation(targetRotation, transitionDuration, easeTypeWhenApply);
}

// Needs no tween back: once enabled, the orbit's own LateTick turns the camera to its pivot at its
// rotateSpeed.
void OrbitCameraEffector_Rotation::RevertEffect() { ToggleOrbit(true); }

}  // namespace kova
