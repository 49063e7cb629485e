/*
 * Plays a clip by counting seconds without wrapping, and divides by the clip's length where
 * normalised time is needed. A step collects the due events, moves the time, poses the object and
 * then raises the events, so their handlers see the new pose and may start another clip.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Timeline.h"

namespace kova {

KOVA_TYPE(ClipPlayer, AnimationPlayer) {
    KOVA_FIELDS(clip, clips, playsOnActivation);
    KOVA_METHODS(Play, Stop);
    type.Method<std::string>("Play", [](ClipPlayer& self, const std::string& name) { self.Play(name); });
}

KOVA_PLAIN_TYPE(Timeline, ClipPlayer);

void ClipPlayer::Play(std::string_view clipName) {
    const auto isNamed = [&](const Asset<AnimationClip>& each) { return each && each->name() == clipName; };
    if (isNamed(clip)) return PlayClip(clip);
    if (const auto found = std::ranges::find_if(clips, isNamed); found != clips.end()) PlayClip(*found);
}

void ClipPlayer::PlayClip(const Asset<AnimationClip>& played) {
    if (!played || (isPlaying_ && played == current_)) return;
    current_ = played;
    time_ = 0;
    isPlaying_ = true;
}

void ClipPlayer::Stop() {
    if (std::exchange(isPlaying_, false)) StoppedEvent();
}

void ClipPlayer::SetTime(float seconds) {
    time_ = seconds;
    if (currentClip()) Pose();
}

void ClipPlayer::Pose() {
    if (bound_ != currentClip()) {
        bound_ = currentClip();
        binding_ = rig_.Bind(object(), *bound_);
    }
    rig_.Mix(binding_, bound_->TimeAt(time_ / bound_->length), 1);
    rig_.FinishLayer(1);
    rig_.Apply(Rig::Unkeyed::Stays);
}

void ClipPlayer::Advance(float seconds) {
    if (!isPlaying_) return;
    // This copy keeps the clip alive: `due` points into its events, and a handler may replace
    // `current_`.
    const Asset<AnimationClip> played = current_;
    std::vector<const ClipEvent*> due;
    played->CollectEvents(time_ / played->length, (time_ + seconds) / played->length, due);
    time_ += seconds;
    Pose();
    for (const ClipEvent* event : due) event->Raise(object());
    // An event at the very end is due only once a step passes it, so reaching the length exactly
    // doesn't stop yet. A clip started by a handler is left alone.
    if (current_ == played && !played->loops && time_ > played->length) Stop();
}

void ClipPlayer::OnActivated() {
    AnimationPlayer::OnActivated();
    if (playsOnActivation && !isPlaying_) Play();
}

void ClipPlayer::OnDeactivated() {
    if (!object().isActiveInScene()) isPlaying_ = false;
}

}  // namespace kova
