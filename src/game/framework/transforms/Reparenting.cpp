/*
 * Changes objects' places in the hierarchy at their first frame or on activation; the effect
 * binding also remembers its old place and returns to it after a set time.
 */
#include "game/framework/transforms/Reparenting.h"

namespace kova {

KOVA_TYPE(SetChildrenOnStart, Component) { KOVA_FIELDS(children, worldPositionStays); }

void SetChildrenOnStart::OnFirstFrame() {
    for (const auto& child : children)
        child->SetParent(object(), worldPositionStays ? KeepPose::World : KeepPose::Local);
}

KOVA_TYPE(SetParentOnActivated, Component) { KOVA_FIELDS(parent); }

KOVA_TYPE(SetSiblingIndexOnStart, Component) {
    KOVA_FIELDS(setParent, parent, siblingIndex, worldPositionStays, resetLocalPosition, newLocalPosition,
                resetLocalRotation, newLocalAngles, resetLocalScale, newLocalScale);
}

void SetSiblingIndexOnStart::OnFirstFrame() {
    if (setParent) object().SetParent(parent, worldPositionStays ? KeepPose::World : KeepPose::Local);
    // Follows the new parent, because the index counts among the siblings there. The local resets
    // come later still, as keeping the world pose while changing parents alters the local one.
    object().SetSiblingIndex(siblingIndex);
    if (resetLocalPosition) object().SetLocalPosition(newLocalPosition);
    if (resetLocalRotation) object().SetLocalEulerAngles(newLocalAngles);
    if (resetLocalScale) object().SetLocalScale(newLocalScale);
}

KOVA_TYPE(EffectTransformBinding, Component) { KOVA_FIELDS(duration, detachParentOnActivated); }

void EffectTransformBinding::OnActivated() {
    if (!detachParentOnActivated) return;

    // Home is recorded once, from the first detachment that finds a parent. Later activations
    // reuse it.
    if (!parent_) {
        parent_ = object().parent();
        originalPosition_ = object().localPosition();
        originalRotation_ = object().localRotation();
        originalScale_ = object().localScale();
    }
    object().SetParent(nullptr);
}

void EffectTransformBinding::Tick() {
    elapsed_ += Time::delta();
    // The time must be exceeded, so a duration of 0 ends on the first tick with a positive delta.
    if (elapsed_ <= duration) return;

    elapsed_ = 0;
    if (parent_) {
        // The stored pose is relative to this parent, so it can be applied only after the return.
        object().SetParent(parent_);
        object().SetLocalPose(originalPosition_, originalRotation_, originalScale_);
    }
    Log::Info("{} is back under {}", object().name(), parent_ ? parent_->path() : "nothing");
    object().SetActive(false);
}

}  // namespace kova
