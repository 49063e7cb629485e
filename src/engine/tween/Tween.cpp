/*
 * Steers tweens through handles: a `Tween` holds only a weak pointer to its `Timing`, which the
 * running list keeps alive. Commands go through `Visit`, so they do nothing once the tween is
 * dead, and the setters return a handle for chaining. `RunPhase` moves the clocks on by the
 * frame's time. It then clears out dead timings and those taken into a sequence, which owns and
 * drives them from then on.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Component.h"
#include "engine/tween/Timing.h"

namespace kova {
namespace {

/// Does something to a tween, unless it is gone.
template <class Function>
void Visit(const std::weak_ptr<Timing>& handle, Function function) {
    if (const auto timing = handle.lock(); timing && timing->isAlive()) function(*timing);
}

/// The list is made first, so that callbacks may start new tweens on the same target.
template <class Function>
void VisitAll(const TweenTarget& target, Function function) {
    std::vector<std::shared_ptr<Timing>> found;
    for (const auto& timing : Timing::running()) {
        // `Collect` reaches nested timings through their sequence, so starting from them as well
        // would find them twice.
        if (!timing->isNested()) timing->Collect(target, found);
    }
    // `Visit` checks again that each is alive, since a callback run for one may have killed the
    // next.
    for (const auto& timing : found) Visit(timing, function);
}

void RestartTiming(Timing& timing) {
    timing.isPaused = false;
    timing.Rewind();
}

void CompleteTiming(Timing& timing, Callbacks callbacks) {
    // A tween that loops for ever has no end to go to, so it is left as it is.
    if (std::isinf(timing.end())) return;
    timing.GoTo(timing.end(), callbacks);
    // Its sequence would only drag it back.
    if (timing.isNested()) timing.Kill();
}

float FrameTime(const Timing& timing) {
    if (!timing.isRealTime) return Time::delta();
    if (timing.phase != TweenPhase::Physics) return Time::unscaledDelta();
    // When the game is slowed, each physics step stands for more real time: at scale 0.5, a step
    // of 0.02 seconds counts as 0.04. The test avoids dividing by zero while time stands still.
    return Time::scale() > 0 ? Time::kPhysicsStep / Time::scale() : 0;
}

}  // namespace

KOVA_ENUM(TweenPhase, Normal, Late, Physics, Manual);
KOVA_ENUM(LoopStyle, Restart, BackAndForth);

bool TweenTarget::isAlive() const { return object_.isAlive() || AnyAsset(resource_.lock()); }

bool TweenTarget::operator==(const TweenTarget& other) const {
    return object_ == other.object_ && resource_.lock() == other.resource_.lock();
}

// `timing_` is set before the pointer is moved into the list.
Tween::Tween(std::shared_ptr<Timing> timing) : timing_(timing) { Timing::running().push_back(std::move(timing)); }

Tween Tween::Sequence(TweenTarget owner) {
    // An ease on a sequence bends the time of everything in it, so the default is replaced by an
    // even one.
    return Tween(std::make_shared<Timing>(owner, nullptr, 0)).Eased(Ease::Linear);
}

Tween Tween::Then(const Tween& next) const {
    // The new slot starts where the longest tween so far ends: after A of 2 seconds and B of 3
    // beside it, C starts at 3.
    Visit(timing_, [](Timing& timing) { timing.latestSlot = timing.passLength(); });
    return With(next);
}

Tween Tween::With(const Tween& other) const {
    Visit(timing_, [&](Timing& timing) { timing.Nest(timing.latestSlot, other.timing_.lock()); });
    return *this;
}

Tween Tween::At(float seconds, const Tween& other) const {
    // `latestSlot` stays put, so a later `With` still joins the last `Then`.
    Visit(timing_, [&](Timing& timing) { timing.Nest(seconds, other.timing_.lock()); });
    return *this;
}

Tween Tween::Wait(float seconds) const {
    Visit(timing_, [=](Timing& timing) { timing.Lengthen(seconds); });
    return *this;
}

Tween Tween::Call(std::function<void()> function) const {
    Visit(timing_,
          [&](Timing& timing) { Then(Sequence(timing.target).Listen(Moment::Complete, std::move(function))); });
    return *this;
}

Tween Tween::Eased(Easing easing) const {
    Visit(timing_, [&](Timing& timing) { timing.easing = std::move(easing); });
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    // The delay comes once, ahead of all passes. A sequence reads a tween's length when taking it
    // in, so set delay and loops before that.
    Visit(timing_, [=](Timing& timing) { timing.delay = seconds; });
    return *this;
}

Tween Tween::Looped(int passes, LoopStyle style) const {
    Visit(timing_, [=](Timing& timing) {
        timing.passes = passes < 0 ? kForever : std::max(passes, 1);
        timing.loopStyle = style;
    });
    return *this;
}

Tween Tween::InRealTime(bool isRealTime) const {
    Visit(timing_, [=](Timing& timing) { timing.isRealTime = isRealTime; });
    return *this;
}

Tween Tween::InPhase(TweenPhase phase) const {
    Visit(timing_, [=](Timing& timing) { timing.phase = phase; });
    return *this;
}

Tween Tween::Reusable() const {
    Visit(timing_, [](Timing& timing) { timing.isReusable = true; });
    return *this;
}

Tween Tween::Listen(Moment moment, std::function<void()> call) const {
    // There is one callback per moment, so a second replaces the first.
    Visit(timing_, [&](Timing& timing) { timing.callbacks[std::size_t(moment)] = std::move(call); });
    return *this;
}

Tween::operator bool() const {
    const auto timing = timing_.lock();
    return timing && timing->isAlive();
}

bool Tween::isOver() const { return !*this || timing_.lock()->isComplete(); }

bool Tween::isPlaying() const { return !isOver() && !timing_.lock()->isPaused; }

float Tween::duration() const { return *this ? float(timing_.lock()->end()) : 0; }

void Tween::Pause() const {
    Visit(timing_, [](Timing& timing) { timing.isPaused = true; });
}

void Tween::Resume() const {
    Visit(timing_, [](Timing& timing) { timing.isPaused = false; });
}

void Tween::Restart() const { Visit(timing_, RestartTiming); }

void Tween::Complete(Callbacks callbacks) const {
    Visit(timing_, [=](Timing& timing) { CompleteTiming(timing, callbacks); });
}

void Tween::Kill() const { Visit(timing_, std::mem_fn(&Timing::Kill)); }

void Tween::JumpTo(float seconds) const {
    // The time includes the delay. Jumping to the end finishes the tween for good, unless it is
    // reusable or nested.
    Visit(timing_, [=](Timing& timing) { timing.GoTo(seconds, Callbacks::Skip); });
}

void Tween::Advance(float seconds) const {
    Visit(timing_, [=](Timing& timing) {
        if (!timing.isPaused) timing.GoTo(timing.elapsed() + seconds, Callbacks::Run);
    });
}

void Tween::PauseAll(TweenTarget target) {
    VisitAll(target, [](Timing& timing) { timing.isPaused = true; });
}

void Tween::ResumeAll(TweenTarget target) {
    VisitAll(target, [](Timing& timing) { timing.isPaused = false; });
}

void Tween::RestartAll(TweenTarget target) { VisitAll(target, RestartTiming); }

void Tween::CompleteAll(TweenTarget target, Callbacks callbacks) {
    VisitAll(target, [=](Timing& timing) { CompleteTiming(timing, callbacks); });
}

void Tween::KillAll(TweenTarget target) { VisitAll(target, std::mem_fn(&Timing::Kill)); }

void Tween::RunPhase(TweenPhase phase) {
    auto& running = Timing::running();
    // Tweens made by callbacks wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the timing itself and not to the list's element, so it stays valid when a
        // callback makes the list grow.
        Timing& timing = *running[i];
        if (timing.phase != phase || timing.isNested() || timing.isPaused) continue;
        try {
            timing.GoTo(timing.elapsed() + FrameTime(timing), Callbacks::Run);
        } catch (...) {
            LogFailedCall(nullptr, "a tween");
            // A tween that throws is dropped, so it can't fail again each frame, and the others
            // still run.
            timing.Kill();
        }
    }
    std::erase_if(running, [](const auto& timing) { return !timing->isAlive() || timing->isNested(); });
}

}  // namespace kova
