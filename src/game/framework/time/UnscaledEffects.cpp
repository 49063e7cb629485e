/*
 * Advances a clip and a particle system by time that slow motion does not stretch. The clip's
 * position is counted here and pushed into the player.
 */
#include "game/framework/time/UnscaledEffects.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/effects/ParticleSystem.h"

namespace kova {

KOVA_TYPE(TimeScaleIgnoreAnimationController, Component) { KOVA_FIELDS(animationTarget, clip); }

void TimeScaleIgnoreAnimationController::OnActivated() {
    // Restarting the clock here keeps the time spent inactive out of the first tick.
    previousTime_ = Time::realNow();
    elapsedAnimationTime_ = 0;
}

void TimeScaleIgnoreAnimationController::Tick() {
    const double now = Time::realNow();
    elapsedAnimationTime_ += float(now - std::exchange(previousTime_, now));
    if (animationTarget->currentClip() == clip) animationTarget->SetTime(elapsedAnimationTime_);
    // Wraps after the time was set, so the end is shown before the restart. The excess is dropped:
    // a one-second clip at 1.02 goes back to 0.
    if (clip->loops && elapsedAnimationTime_ >= clip->length) elapsedAnimationTime_ = 0;
}

KOVA_TYPE(UnscaledTimeParticleSystemSimulator, Component) { KOVA_FIELDS(target); }

void UnscaledTimeParticleSystemSimulator::Tick() { target->Advance(Time::unscaledDelta()); }

}  // namespace kova
