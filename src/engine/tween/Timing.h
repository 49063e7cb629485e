#pragma once

#include <array>

#include "engine/tween/Tween.h"

namespace kova {

/// What a tween does to its target.
class Motion {
public:
    virtual ~Motion() = default;

    /// Notes where the target stands, and gives the length of the way from there.
    virtual float Begin() = 0;
    /// 0 is the start and 1 the end; an ease may go past both.
    virtual void Show(float progress) = 0;
};

/// The clock behind a `Tween`. It drives a motion or, for a sequence, the timings nested in it.
class Timing : public std::enable_shared_from_this<Timing> {
public:
    Timing(TweenTarget target, std::unique_ptr<Motion> motion, Pace pace);

    /// Every timing that is not nested, oldest first.
    static std::vector<std::shared_ptr<Timing>>& running();

    const TweenTarget target;
    const std::unique_ptr<Motion> motion;
    Easing easing;
    double delay = 0;
    int passes = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    TweenPhase phase = TweenPhase::Normal;
    bool isRealTime = false;
    bool isReusable = false;
    bool isPaused = false;
    std::array<std::function<void()>, 3> callbacks;  ///< By `Tween::Moment`.
    double latestSlot = 0;                           ///< Where `Tween::With` adds.

    bool isAlive() const { return !isKilled_ && target.isAlive(); }
    bool isComplete() const { return isComplete_; }
    bool isNested() const { return isNested_; }
    double elapsed() const { return elapsed_; }
    double passLength() const { return passLength_; }
    double end() const;  ///< Infinite when it loops for ever.

    /// Reads the start value now, rather than when the tween begins.
    void Measure();
    void Nest(double at, std::shared_ptr<Timing> child);
    void Lengthen(double seconds) { passLength_ += seconds; }

    void GoTo(double time, Callbacks calls);
    void Rewind();
    void Kill();

    /// Adds itself, or else the nested timings, where they work on `wanted`.
    void Collect(const TweenTarget& wanted, std::vector<std::shared_ptr<Timing>>& found);

private:
    struct Slot {
        double at;
        std::shared_ptr<Timing> timing;
    };

    bool Announce(Tween::Moment moment, Callbacks calls);
    void ShowPass(int pass, double within, Callbacks calls);

    std::vector<Slot> slots_;  ///< In order of time.
    float speed_;
    double passLength_;
    double elapsed_ = 0;
    int pass_ = 0;
    bool isMeasured_ = false;
    bool isStarted_ = false;
    bool isComplete_ = false;
    bool isKilled_ = false;
    bool isNested_ = false;
};

}  // namespace kova
