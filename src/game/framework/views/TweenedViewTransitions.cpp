/*
 * Runs a show or a close as a single tween, whose goal comes from the derived class. Play applies
 * the shared settings and keeps the tween, so that StopTransition can end it. Initialize must run
 * before the first show wherever a colour or pose is remembered, since that is what a show returns
 * to.
 */
#include "game/framework/views/TweenedViewTransitions.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/views/ViewController.h"

namespace kova {

KOVA_TYPE(TweenedViewTransition, ViewTransition) {
    KOVA_FIELDS(transitionReadyDuration, transitionReadyEaseType, transitionClosedDuration, transitionClosedEaseType,
                updateType, isIndependentUpdate);
}

Routine TweenedViewTransition::TransitioningViewReady() {
    isTransitioning = true;
    ResetTransitionBeforeReady();
    co_await Play(TweenToShown(transitionReadyDuration), transitionReadyEaseType);
    isTransitioning = false;
}

Routine TweenedViewTransition::TransitioningViewClosed() {
    isTransitioning = true;
    co_await Play(TweenToClosed(transitionClosedDuration), transitionClosedEaseType);
    // Set after the tween, not before it, so that a close still under way doesn't send the next
    // show back to its starting pose.
    shouldResetTransitionBeforeReady = true;
    isTransitioning = false;
}

void TweenedViewTransition::StopTransition() {
    ViewTransition::StopTransition();
    // Ends the tween that Play kept, so that it doesn't go on changing the target against the
    // transition that follows.
    tween_.Kill();
}

Tween TweenedViewTransition::Play(const Tween& tween, Ease ease) {
    return tween_ = tween.Eased(ease).InPhase(updateType).InRealTime(isIndependentUpdate);
}

KOVA_TYPE(DoFadeCanvasTransition, TweenedViewTransition) { KOVA_FIELDS(fadeTarget); }

void DoFadeCanvasTransition::ResetTransition() { fadeTarget->SetAlpha(0); }
// The goal is full alpha, whatever the group had at first.
Tween DoFadeCanvasTransition::TweenToShown(float seconds) { return Tween::Fade(fadeTarget, 1, seconds); }
Tween DoFadeCanvasTransition::TweenToClosed(float seconds) { return Tween::Fade(fadeTarget, 0, seconds); }

KOVA_TYPE(DoFadeViewTransition, TweenedViewTransition) { KOVA_FIELDS(fadeTarget); }

void DoFadeViewTransition::Initialize(ViewController& viewController) {
    TweenedViewTransition::Initialize(viewController);
    // Taken before ResetTransition can clear the alpha. A graphic that began at alpha 0.5
    // therefore comes back to 0.5, not to 1.
    initialTargetColor_ = fadeTarget->color();
}

void DoFadeViewTransition::ResetTransition() { fadeTarget->SetAlpha(0); }
Tween DoFadeViewTransition::TweenToShown(float seconds) {
    return Tween::Tint(fadeTarget, initialTargetColor_, seconds);
}
Tween DoFadeViewTransition::TweenToClosed(float seconds) { return Tween::Fade(fadeTarget, 0, seconds); }

KOVA_TYPE(PoseViewTransition, TweenedViewTransition) { KOVA_FIELDS(target); }

void PoseViewTransition::Initialize(ViewController& viewController) {
    TweenedViewTransition::Initialize(viewController);
    // The target must be settled before CaptureShownPose, which reads the pose from it.
    if (!target) target = viewController.view;
    CaptureShownPose();
}

KOVA_TYPE(DoRotateViewTransition, PoseViewTransition) { KOVA_FIELDS(viewReadyAnglesOffset, viewClosedAnglesOffset); }

Tween DoRotateViewTransition::TweenToShown(float seconds) {
    return Tween::RotateLocal(target, Euler(initialViewAngles_), seconds);
}

Tween DoRotateViewTransition::TweenToClosed(float seconds) {
    // The offset counts from the shown angles, not the present ones, so closes don't add up: 10
    // degrees with an offset of 90 goes to 100 each time.
    return Tween::RotateLocal(target, Euler(initialViewAngles_ + viewClosedAnglesOffset), seconds);
}

KOVA_TYPE(DoScaleViewTransition, PoseViewTransition) { KOVA_FIELDS(viewReadyScale, viewClosedScale); }

KOVA_TYPE(DoSlideViewTransition, PoseViewTransition) { KOVA_FIELDS(viewReadyPositionOffset, viewClosedPositionOffset); }

// Must choose between anchored and local position just as SetPlace does, because a place read here
// is later written back there.
Vec3 DoSlideViewTransition::place() const {
    const Ref<UIRect> rect = target->Get<UIRect>();
    return rect ? Vec3(rect->anchoredPosition(), 0) : target->localPosition();
}

void DoSlideViewTransition::SetPlace(Vec3 place) {
    // A canvas place has no depth, so the Z of an offset is dropped here.
    if (const Ref<UIRect> rect = target->Get<UIRect>()) return rect->SetAnchoredPosition(Vec2(place));
    target->SetLocalPosition(place);
}

Tween DoSlideViewTransition::SlideTo(Vec3 goal, float seconds) {
    return Tween::Property(this, &DoSlideViewTransition::place, &DoSlideViewTransition::SetPlace, goal, seconds);
}

}  // namespace kova
