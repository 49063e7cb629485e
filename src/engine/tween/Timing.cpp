#include "engine/tween/Timing.h"

#include <algorithm>
#include <ranges>

#include "engine/core/AppState.h"

namespace kova {
namespace {

/// Sums of frame times fall a hair short of round numbers, which must not cost a frame.
constexpr double kTolerance = 1e-6;

AppState<std::vector<std::shared_ptr<Timing>>> runningTimings;

}  // namespace

Timing::Timing(TweenTarget target, std::unique_ptr<Motion> motion, Pace pace)
    : target(std::move(target)),
      motion(std::move(motion)),
      speed_(pace.speed),
      passLength_(std::max(pace.seconds, 0.0)) {
    if (speed_ > 0 && isAlive()) Measure();
}

std::vector<std::shared_ptr<Timing>>& Timing::running() { return *runningTimings; }

double Timing::end() const { return passes == Tween::kForever ? kInfinity : delay + passLength_ * passes; }

void Timing::Measure() {
    isMeasured_ = true;
    const float way = motion->Begin();
    if (speed_ > 0) passLength_ = way / speed_;
}

void Timing::Nest(double at, std::shared_ptr<Timing> child) {
    if (motion) throw std::logic_error("Only a sequence takes other tweens");
    if (!child || !child->isAlive()) return;
    if (child->isNested_ || child.get() == this || std::isinf(child->end())) {
        throw std::invalid_argument("A sequence takes only tweens that end and are in no sequence yet");
    }
    child->isNested_ = true;
    passLength_ = std::max(passLength_, at + child->end());
    slots_.insert(std::ranges::upper_bound(slots_, at, {}, &Slot::at), {at, std::move(child)});
}

void Timing::GoTo(double time, Callbacks calls) {
    if (!isAlive() || (isComplete_ && time >= end() - kTolerance)) return;

    const bool isWaiting = time < delay - kTolerance;
    if (isWaiting) Rewind();
    elapsed_ = time;
    if (isWaiting) return;

    if (!std::exchange(isStarted_, true) && !Announce(Tween::Moment::Start, calls)) return;
    if (motion && !isMeasured_) Measure();

    const bool isAtEnd = time >= end() - kTolerance;
    const double position = std::max(time - delay, 0.0);
    const int pass = isAtEnd ? passes - 1 : passLength_ > 0 ? int(std::min(position / passLength_, 1e9)) : 0;
    const double within = isAtEnd ? passLength_ : pass > 0 ? position - pass * passLength_ : position;
    if (!motion && pass > pass_) {
        // However long the frame, a sequence plays each pass out before the next.
        ShowPass(pass_, passLength_, calls);
        if (loopStyle == LoopStyle::Restart) {
            for (const Slot& slot : std::views::reverse(slots_)) slot.timing->Rewind();
        }
    }
    ShowPass(pass_ = pass, within, calls);

    isComplete_ = isAtEnd;
    // The update's callback may itself have completed or restarted it.
    if (!Announce(Tween::Moment::Update, calls) || !isAtEnd || !isComplete_) return;
    Announce(Tween::Moment::Complete, calls);
    // Asked again, because the callback may have restarted it.
    if (isComplete_ && !isReusable && !isNested_) Kill();
}

void Timing::Rewind() {
    if (isStarted_ && isAlive()) {
        for (const Slot& slot : std::views::reverse(slots_)) slot.timing->Rewind();
        if (motion && isMeasured_) motion->Show(0);
    }
    elapsed_ = 0;
    pass_ = 0;
    isStarted_ = isComplete_ = false;
}

void Timing::Kill() {
    isKilled_ = true;
    for (const Slot& slot : slots_) slot.timing->Kill();
}

void Timing::Collect(const TweenTarget& wanted, std::vector<std::shared_ptr<Timing>>& found) {
    if (!isAlive()) return;
    if (target == wanted) return found.push_back(shared_from_this());
    for (const Slot& slot : slots_) slot.timing->Collect(wanted, found);
}

/// False when the callback has put an end to the tween.
bool Timing::Announce(Tween::Moment moment, Callbacks calls) {
    const std::function<void()>& callback = callbacks[std::size_t(moment)];
    if (callback && calls == Callbacks::Run) callback();
    return isAlive();
}

void Timing::ShowPass(int pass, double within, Callbacks calls) {
    if (!isAlive()) return;

    const bool isBackwards = loopStyle == LoopStyle::BackAndForth && pass % 2 == 1;
    const float share = passLength_ > 0 ? float(within / passLength_) : 1;
    const float progress = easing(isBackwards ? 1 - share : share);
    if (motion) return motion->Show(progress);

    // By index, since a callback may add to the sequence. On the way back the earliest tween must write last.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot slot = slots_[isBackwards ? slots_.size() - 1 - i : i];
        slot.timing->GoTo(progress * passLength_ - slot.at, isBackwards ? Callbacks::Skip : calls);
    }
}

}  // namespace kova
