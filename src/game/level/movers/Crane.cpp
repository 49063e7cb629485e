#include "game/level/movers/Crane.h"

#include "engine/tween/Ease.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(CraneJib, ObjectCarrier) {
    KOVA_FIELDS(load, cable, hookHeight, swingAngle, swingDuration, waitDuration, rise, ahead, onStopped, onSwinging);
}

void CraneJib::OnFirstFrame() {
    ObjectCarrier::OnFirstFrame();
    homeRotation_ = object().localRotation();
    loadHomeHeight_ = load->localPosition().y;
    elapsed_ = ahead;

    const Moment start = MomentAt(elapsed_);
    isSwinging_ = start.isSwinging;
    Pose(start.shareOut);
    Announce();
}

void CraneJib::Tick() {
    elapsed_ += GameTime::deltaTime();
    const Moment now = MomentAt(elapsed_);
    const float before = std::exchange(shareOut_, now.shareOut);
    if (now.shareOut != before) {
        Pose(now.shareOut);
        TurnPassengers(kUp, (now.shareOut - before) * swingAngle);
        MovePassengers(kUp * ((now.shareOut - before) * rise));
    }
    if (std::exchange(isSwinging_, now.isSwinging) != now.isSwinging) Announce();
}

CraneJib::Moment CraneJib::MomentAt(float time) const {
    const float swing = std::max(swingDuration, 0.f);
    const float rest = std::max(waitDuration, 0.f);
    const float cycle = 2 * (swing + rest);
    if (cycle <= 0) return {};

    float into = std::fmod(time, cycle);
    if (into < 0) into += cycle;
    const Easing ease(Ease::InOutSine);
    if (into < rest) return {0, false};
    if ((into -= rest) < swing) return {ease(into / swing), true};
    if ((into -= swing) < rest) return {1, false};
    into -= rest;
    return {1 - ease(into / swing), true};
}

void CraneJib::Pose(float share) {
    shareOut_ = share;
    object().SetLocalRotation(homeRotation_ * AngleAxis(share * swingAngle, kUp));
    load->SetLocalPosition(WithY(load->localPosition(), loadHomeHeight_ + share * rise));
    if (!cable) return;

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

}  // namespace kova
