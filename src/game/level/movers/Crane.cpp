/*
 * Works out the crane's whole pose from elapsed cycle time: each tick adds scaled time, `MomentAt`
 * turns the total into a swing share and a lowered share, and `Pose` writes them to jib, load and
 * cable. Passengers are then moved by the difference from the last pose, and reactions fire when
 * the swing flag or drop stage changes. Home heading and load height must be read before the first
 * `Pose`, since poses are built from them and not from the current transform.
 */
#include "game/level/movers/Crane.h"

#include "engine/tween/Ease.h"
#include "game/events/framework/GameEventUtil.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(CraneJib, ObjectCarrier) {
    KOVA_FIELDS(load, cable, hookHeight, swingAngle, swingDuration, waitDuration, rise, ahead, drop, dropWarning,
                fallDuration, hoistDuration, onStopped, onSwinging, onWarning, onFalling, onLanded, onHoisting);
}

void CraneJib::OnFirstFrame() {
    ObjectCarrier::OnFirstFrame();
    homeRotation_ = object().localRotation();
    loadHomeHeight_ = load->localPosition().y;
    elapsed_ = ahead;

    const Moment start = MomentAt(elapsed_);
    isSwinging_ = start.isSwinging;
    dropStage_ = start.stage;
    Pose(start.shareOut, start.lowered);
    Announce();
    if (dropStage_ != DropStage::Resting) AnnounceDrop();
}

void CraneJib::Tick() {
    // While the story holds the squad still, a hero could neither step out from under a load nor ride one anywhere,
    // so the crane waits with them and picks its cycle up where it left it.
    if (GameEventUtil::IsStoryHoldingControls()) return;

    elapsed_ += GameTime::deltaTime();
    const Moment now = MomentAt(elapsed_);
    const float before = shareOut_;
    const float loweredBefore = lowered_;
    // `Pose` overwrites both shares, so the old ones are kept for the deltas. With `swingAngle` 90
    // and `rise` 2, a share going from 0.5 to 0.6 turns riders 9 degrees and lifts them 0.2.
    if (now.shareOut != before || now.lowered != loweredBefore) {
        Pose(now.shareOut, now.lowered);
        TurnPassengers(kUp, (now.shareOut - before) * swingAngle);
        MovePassengers(kUp * ((now.shareOut - before) * rise - (now.lowered - loweredBefore) * drop));
    }
    if (std::exchange(isSwinging_, now.isSwinging) != now.isSwinging) Announce();
    if (std::exchange(dropStage_, now.stage) != now.stage && now.stage != DropStage::Resting) AnnounceDrop();
}

CraneJib::Moment CraneJib::MomentAt(float time) const {
    const float swing = std::max(swingDuration, 0.f);
    const float rest = std::max(waitDuration, 0.f);
    const float cycle = 2 * (swing + rest);
    if (cycle <= 0) return {};

    float into = std::fmod(time, cycle);
    // `fmod` keeps the sign of its input, so a negative `ahead` needs wrapping: -1 in a cycle of
    // 11 becomes 10.
    if (into < 0) into += cycle;
    const Easing ease(Ease::InOutSine);
    // With a swing of 3 and a rest of 2.5, it rests until 2.5, swings out until 5.5, rests until 8
    // and swings home until 11. The strict comparisons pass over a phase of zero length before
    // anything is divided by it.
    if (into < rest) return RestingAt(0, into, rest);
    if ((into -= rest) < swing) return {ease(into / swing), true};
    if ((into -= swing) < rest) return RestingAt(1, into, rest);
    into -= rest;
    return {1 - ease(into / swing), true};
}

CraneJib::Moment CraneJib::RestingAt(float share, float intoRest, float rest) const {
    if (drop <= 0) return {share, false};

    // Each part of the drop takes what it asks for, as far as the rest has room; the hoist is always finished by the
    // time the jib moves on, so the load never swings low.
    const float hoist = std::min(std::max(hoistDuration, 0.f), rest);
    // A short rest cuts the fall first, then the warning. With a rest of 4 and the default
    // timings, it warns until 1.5, falls until 1.85, lies until 2.8 and hoists until 4.
    const float warning = std::min(std::max(dropWarning, 0.f), rest - hoist);
    const float fall = std::min(std::max(fallDuration, 0.f), rest - hoist - warning);
    const float landedUntil = rest - hoist;
    if (intoRest < warning) return {share, false, 0, DropStage::Warning};
    if (intoRest < warning + fall) {
        return {share, false, Easing(Ease::InQuad)((intoRest - warning) / fall), DropStage::Falling};
    }
    if (intoRest < landedUntil) return {share, false, 1, DropStage::Landed};
    return {share, false, 1 - Easing(Ease::InOutSine)((intoRest - landedUntil) / hoist), DropStage::Hoisting};
}

void CraneJib::Pose(float share, float lowered) {
    shareOut_ = share;
    lowered_ = lowered;
    object().SetLocalRotation(homeRotation_ * AngleAxis(share * swingAngle, kUp));
    load->SetLocalPosition(WithY(load->localPosition(), loadHomeHeight_ + share * rise - lowered * drop));
    if (!cable) return;

    // Uses the load's new height, so the load must be placed first. A cable at 12 over a load at 9
    // with `hookHeight` 1 is stretched to 2.
    const float length = cable->localPosition().y - load->localPosition().y - hookHeight;
    cable->SetLocalScale({1, std::max(length, 0.01f), 1});
}

void CraneJib::Announce() {
    if (isSwinging_) {
        onSwinging();
    } else {
        onStopped();
    }
}

void CraneJib::AnnounceDrop() {
    switch (dropStage_) {
        case DropStage::Warning: onWarning(); break;
        case DropStage::Falling: onFalling(); break;
        case DropStage::Landed: onLanded(); break;
        case DropStage::Hoisting: onHoisting(); break;
        case DropStage::Resting: break;
    }
}

}  // namespace kova
