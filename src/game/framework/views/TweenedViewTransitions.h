#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/views/ViewTransition.h"

namespace kova {

class CanvasGroup;
class Graphic;

/// A transition that is one tween each way. A show that interrupts a close goes on from where that had got to.
class TweenedViewTransition : public ViewTransition {
public:
    static void Describe(TypeBuilder<TweenedViewTransition>& type);

    float transitionReadyDuration = 0.5f;
    Ease transitionReadyEaseType = Ease::Linear;
    float transitionClosedDuration = 0.5f;
    Ease transitionClosedEaseType = Ease::Linear;
    TweenPhase updateType = TweenPhase::Normal;
    bool isIndependentUpdate = false;  ///< Real time. A view that is used during a pause needs it.

    Routine TransitioningViewReady() override;
    Routine TransitioningViewClosed() override;
    void StopTransition() override;

protected:
    virtual Tween TweenToShown(float seconds) = 0;
    virtual Tween TweenToClosed(float seconds) = 0;

private:
    Tween Play(const Tween& tween, Ease ease);

    Tween tween_;
};

/// Fades a whole group.
class DoFadeCanvasTransition : public TweenedViewTransition {
public:
    static void Describe(TypeBuilder<DoFadeCanvasTransition>& type);

    Ref<CanvasGroup> fadeTarget;

    void ResetTransition() override;

private:
    Tween TweenToShown(float seconds) override;
    Tween TweenToClosed(float seconds) override;
};

/// Fades one graphic, always back to the colour that it started with.
class DoFadeViewTransition : public TweenedViewTransition {
public:
    static void Describe(TypeBuilder<DoFadeViewTransition>& type);

    Ref<Graphic> fadeTarget;

    void Initialize(ViewController& viewController) override;
    void ResetTransition() override;

private:
    Tween TweenToShown(float seconds) override;
    Tween TweenToClosed(float seconds) override;

    Color initialTargetColor_;
};

/// The base of those that move an object. The pose that it starts with is the shown one.
class PoseViewTransition : public TweenedViewTransition {
public:
    static void Describe(TypeBuilder<PoseViewTransition>& type);

    Ref<SceneObject> target;  ///< The controller's view, when not set.

    void Initialize(ViewController& viewController) override;

protected:
    virtual void CaptureShownPose() = 0;
};

class DoRotateViewTransition : public PoseViewTransition {
public:
    static void Describe(TypeBuilder<DoRotateViewTransition>& type);

    Vec3 viewReadyAnglesOffset;   ///< Where it comes from.
    Vec3 viewClosedAnglesOffset;  ///< Where it goes.

    void ResetTransition() override { target->SetLocalEulerAngles(initialViewAngles_ + viewReadyAnglesOffset); }

private:
    void CaptureShownPose() override { initialViewAngles_ = target->localEulerAngles(); }
    Tween TweenToShown(float seconds) override;
    Tween TweenToClosed(float seconds) override;

    Vec3 initialViewAngles_;
};

class DoScaleViewTransition : public PoseViewTransition {
public:
    static void Describe(TypeBuilder<DoScaleViewTransition>& type);

    Vec3 viewReadyScale;   ///< Where it comes from.
    Vec3 viewClosedScale;  ///< Where it goes.

    void ResetTransition() override { target->SetLocalScale(viewReadyScale); }

private:
    void CaptureShownPose() override { initialViewScale_ = target->localScale(); }
    Tween TweenToShown(float seconds) override { return Tween::Scale(target, initialViewScale_, seconds); }
    Tween TweenToClosed(float seconds) override { return Tween::Scale(target, viewClosedScale, seconds); }

    Vec3 initialViewScale_;
};

/// On a canvas it counts from the target's anchor, so that it still ends in the right place after a resize.
class DoSlideViewTransition : public PoseViewTransition {
public:
    static void Describe(TypeBuilder<DoSlideViewTransition>& type);

    Vec3 viewReadyPositionOffset;   ///< Where it comes from.
    Vec3 viewClosedPositionOffset;  ///< Where it goes.

    void ResetTransition() override { SetPlace(initialViewPosition_ + viewReadyPositionOffset); }

private:
    void CaptureShownPose() override { initialViewPosition_ = place(); }
    Tween TweenToShown(float seconds) override { return SlideTo(initialViewPosition_, seconds); }
    Tween TweenToClosed(float seconds) override {
        return SlideTo(initialViewPosition_ + viewClosedPositionOffset, seconds);
    }

    Vec3 place() const;
    void SetPlace(Vec3 place);
    Tween SlideTo(Vec3 goal, float seconds);

    Vec3 initialViewPosition_;
};

}  // namespace kova
