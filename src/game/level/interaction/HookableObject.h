/*
 * Gives a fixed anchor the settings that a hook reads through IHookable, and declares the detector
 * that picks targets through that same interface, whatever their class.
 */
#pragma once

#include "game/entities/combat/PlayerTargetDetector.h"
#include "game/gadgets/gadgets/IHookable.h"

namespace kova {

/// An anchor for the yoyo hook. It never moves.
class HookableObject : public Component, public IHookable {
public:
    static void Describe(TypeBuilder<HookableObject>& type);

    Ref<SceneObject> hookedEffectTemplate;

    bool isHookable() const override { return isHookable_; }
    void SetIsHookable(bool isHookable) override { isHookable_ = isHookable; }
    HookType hookType() const override { return hookType_; }
    void SetHookType(HookType hookType) override { hookType_ = hookType; }
    Vec3 hookOffset() const override { return hookOffset_; }
    void SetHookOffset(Vec3 hookOffset) override { hookOffset_ = hookOffset; }
    float boundsRadius() const override { return boundsRadius_; }

    void MoveTo(Vec3 /*position*/) override {}
    void OnHookStarted() override;
    // The anchor keeps no state for a hook, so there is nothing to undo.
    void OnHookEnded() override {}

private:
    // Draws the owner to the anchor, which suits an object that ignores MoveTo.
    HookType hookType_ = HookType::PullOwnerToTarget;
    Vec3 hookOffset_;
    // Turning this off hides the anchor from HookableTargetDetector; it doesn't itself break off a
    // hook that already holds.
    bool isHookable_ = true;
    float boundsRadius_ = 0.5f;
};

/// Finds what the hook can catch.
class HookableTargetDetector : public PlayerTargetDetector {
public:
    bool IsValidTarget(const SceneObject& target) const override;
};

}  // namespace kova
