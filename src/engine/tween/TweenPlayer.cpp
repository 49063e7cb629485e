/*
 * Builds one tween from the designer's fields and keeps its handle for replay. The first Play
 * makes the tween and attaches onComplete, and later ones restart it for as long as it exists.
 * MakeTween reads the target's present value on the spot, to work out where the tween ends or,
 * with isFrom, where it starts.
 */
#include "engine/tween/TweenPlayer.h"

namespace kova {

KOVA_ENUM(TweenPlayer::Kind, Move, LocalMove, Rotation, LocalRotation, Spin, Scale);

KOVA_TYPE(TweenPlayer, Component) {
    KOVA_FIELDS(target, id, kind, endValue, isRelative, isFrom, duration, delay, ease, loops, loopStyle, isRealTime,
                autoPlay, onComplete);
    KOVA_METHODS(Play, PlayById, Pause, Resume, Complete);
}

void TweenPlayer::OnActivated() {
    if (autoPlay) Play();
}

void TweenPlayer::Play() {
    // A reusable tween outlives its completion, so a relative move of 2 from 5 runs from 5 to 7 at
    // every Play instead of climbing on to 9.
    if (tween_) return tween_.Restart();

    tween_ = MakeTween().Eased(ease).Delayed(delay).Looped(loops, loopStyle).InRealTime(isRealTime).Reusable();
    tween_.OnComplete(this, [this] { onComplete(); });
}

void TweenPlayer::PlayById(const std::string& wantedId) {
    for (const Ref<TweenPlayer>& player : GetAllInChildren<TweenPlayer>()) {
        if (player->id == wantedId) player->Play();
    }
}

Tween TweenPlayer::MakeTween() const {
    const Ref<SceneObject> moved = target ? target : Ref(object());
    const auto run = [&]<class T>(TweenOf<T> (*make)(Ref<SceneObject>, T, Pace), T present, T end) -> Tween {
        // With both isFrom and isRelative, a present value of 3 and an endValue of 10 run from 13
        // to 3.
        return isFrom ? make(moved, present, duration).From(end) : make(moved, end, duration);
    };
    const auto shift = [&](auto make, Vec3 present) {
        return run(make, present, isRelative ? present + endValue : endValue);
    };
    const auto turn = [&](auto make, Quat present) {
        // The turn is multiplied on the right, so a relative one goes about the object's own axes.
        return run(make, present, (isRelative ? present : kIdentity) * Euler(endValue));
    };

    switch (kind) {
        case Kind::Move: return shift(Tween::Move, moved->position());
        case Kind::LocalMove: return shift(Tween::MoveLocal, moved->localPosition());
        case Kind::Rotation: return turn(Tween::Rotate, moved->rotation());
        case Kind::LocalRotation: return turn(Tween::RotateLocal, moved->localRotation());
        case Kind::Spin: return Tween::Spin(moved, endValue, duration);
        case Kind::Scale: return shift(Tween::Scale, moved->localScale());
    }
    return {};
}

}  // namespace kova
