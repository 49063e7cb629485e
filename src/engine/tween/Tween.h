#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace kova {

class Material;
class SceneObject;
class Timing;
template <class T>
class TweenOf;

enum class TweenPhase { Normal, Late, Physics, Manual };
enum class LoopStyle { Restart, BackAndForth };
enum class Callbacks { Run, Skip };
/// What stands in for the letters that a text tween has not yet revealed.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

/// What a tween works on and dies with: `this`, a `Ref` or an `Asset`. An object and its components are not the same
/// target. Make a plain class an `Object`, or name the component that owns it.
class TweenTarget {
public:
    TweenTarget(const Object* object) : object_(object ? object->objectId() : ObjectId()) {}
    TweenTarget(const Object& object) : object_(object.objectId()) {}
    TweenTarget(const AnyRef& ref) : object_(ref.id()) {}
    TweenTarget(const AnyAsset& asset) : resource_(asset.resource()) {}

    bool isAlive() const;
    bool operator==(const TweenTarget& other) const;

private:
    ObjectId object_;
    std::weak_ptr<Resource> resource_;
};

/// How long a tween takes: a number of seconds, or `PerSecond(speed)`.
struct Pace {
    Pace(double seconds) : seconds(seconds) {}

    double seconds;
    float speed = 0;
};

/// Units, degrees or letters a second. Such a tween measures its way when it is made.
inline Pace PerSecond(float speed) {
    Pace pace(speed > 0 ? 0 : kInfinity);
    pace.speed = speed;
    return pace;
}

/// A value on its way to another. A tween runs from the moment it is made, in scaled time and easing out:
///
///     co_await Tween::Move(door, openPosition, 0.5f).Eased(Ease::OutBack);
///     Tween::Scale(star, kOne, 0.3f).From(kZero).InRealTime().OnComplete(this, &Results::ShowScore);
///     Tween::Sequence(this).Then(Tween::Fade(glow, 1, 0.2f)).Wait(1).Then(Tween::Fade(glow, 0, 0.2f));
///
/// This is only a handle. An empty one, or one whose tween is gone, reads as false and ignores every call.
/// A tween goes on while its target is inactive, and ends quietly when that is destroyed.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // Objects. The start is read when the tween begins, so after its delay or its turn in a sequence.

    static TweenOf<Vec3> Move(Ref<SceneObject> object, Vec3 position, Pace pace);
    static TweenOf<Vec3> MoveLocal(Ref<SceneObject> object, Vec3 localPosition, Pace pace);
    static TweenOf<Quat> Rotate(Ref<SceneObject> object, Quat rotation, Pace pace);  ///< The short way; see `Euler`.
    static TweenOf<Quat> RotateLocal(Ref<SceneObject> object, Quat localRotation, Pace pace);
    static Tween Spin(Ref<SceneObject> object, Vec3 degrees, Pace pace);  ///< By that much about its own axes.
    static TweenOf<Vec3> Scale(Ref<SceneObject> object, Vec3 localScale, Pace pace);
    /// From where it stands through `points`, in straight lines. With a `lookAhead` it faces the place that share of
    /// the path further on.
    static Tween Follow(Ref<SceneObject> object, std::vector<Vec3> points, Pace pace, float lookAhead = 0);
    /// `vibrato` jolts about its position, each weaker and up to `randomness` degrees off straight back.
    static Tween Shake(Ref<SceneObject> object, float seconds, float strength, int vibrato, float randomness = 90);

    // Looks

    /// For whatever has an alpha or a colour: groups, images, labels, sprites, materials.
    template <class Target>
    static TweenOf<float> Fade(Target target, float alpha, Pace pace);
    template <class Target>
    static TweenOf<Color> Tint(Target target, Color color, Pace pace);
    static TweenOf<float> MaterialValue(Asset<Material> material, std::string property, float value, Pace pace);
    static TweenOf<Color> MaterialValue(Asset<Material> material, std::string property, Color value, Pace pace);

    /// Writes `text` into a label letter by letter, keeping its rich-text tags whole.
    template <class Target>
    static Tween Type(Target label, std::string text, Pace pace, ScrambleMode scramble = ScrambleMode::None,
                      std::string customLetters = {}) {
        return Reveal(
            label, [label](std::string shown) { label->SetText(std::move(shown)); }, text, pace, scramble,
            customLetters);
    }

    // Any float, int, Vec2, Vec3, Quat or Color

    /// `Tween::Field(this, &Rig::distance, 12, 0.5f)`
    template <class Target, class T, class Class>
    static TweenOf<T> Field(Target target, T Class::* field, std::type_identity_t<T> to, Pace pace) {
        const auto self = Unowned(target);
        return {target, [=] { return (*self).*field; }, [=](T value) { (*self).*field = value; }, to, pace};
    }

    /// `Tween::Property(this, &Droid::alertLevel, &Droid::SetAlertLevel, 1, 0.5f)`
    template <class Target, class Get, class Set,
              class T = std::decay_t<std::invoke_result_t<Get, decltype(*std::declval<Target>())>>>
    static TweenOf<T> Property(Target target, Get get, Set set, std::type_identity_t<T> to, Pace pace) {
        const auto self = Unowned(target);
        return {target, [=] { return std::invoke(get, *self); }, [=](T value) { std::invoke(set, *self, value); }, to,
                pace};
    }

    /// `Tween::Between(this, 0, score, 1, [this](int shown) { ShowScore(shown); })`
    template <class T>
    static Tween Between(TweenTarget target, std::type_identity_t<T> from, T to, Pace pace,
                         std::type_identity_t<std::function<void(T)>> set) {
        return TweenOf<T>(target, [from] { return from; }, std::move(set), to, pace);
    }

    // Sequences. Set a tween up before adding it: from then on the sequence's clock and phase drive it.

    static Tween Sequence(TweenTarget owner);
    Tween Then(const Tween& next) const;   ///< After all that is in it so far.
    Tween With(const Tween& other) const;  ///< Together with the latest `Then`.
    Tween At(float seconds, const Tween& other) const;
    Tween Wait(float seconds) const;
    /// At the present end. `function` may use whatever lives as long as the sequence's owner.
    Tween Call(std::function<void()> function) const;

    // Settings

    Tween Eased(Easing easing) const;  ///< An `Ease`, `{Ease::OutBack, overshoot}` or a `Curve`.
    Tween Delayed(float seconds) const;
    Tween Looped(int passes, LoopStyle style = LoopStyle::Restart) const;  ///< There and back are two passes.
    Tween InRealTime(bool isRealTime = true) const;
    Tween InPhase(TweenPhase phase) const;
    Tween Reusable() const;  ///< It stays after completing, for `Restart`.

    // Callbacks: a method of `listener`, or a lambda that is called only while `listener` lives.

    template <class Listener, class Function>
    Tween OnStart(Listener listener, Function function) const {
        return Listen(Moment::Start, Bind(listener, std::move(function)));
    }
    template <class Listener, class Function>
    Tween OnUpdate(Listener listener, Function function) const {
        return Listen(Moment::Update, Bind(listener, std::move(function)));
    }
    template <class Listener, class Function>
    Tween OnComplete(Listener listener, Function function) const {
        return Listen(Moment::Complete, Bind(listener, std::move(function)));
    }

    // Control

    explicit operator bool() const;
    bool isPlaying() const;  ///< Also during its delay; not while paused.
    float duration() const;  ///< With its delay and all its passes.

    void Pause() const;
    void Resume() const;
    void Restart() const;                                       ///< From the same start value as the first time.
    void Complete(Callbacks callbacks = Callbacks::Run) const;  ///< Jumps to the end, if it has one.
    void Kill() const;                                          ///< Leaves the value where it is.
    void JumpTo(float seconds) const;                           ///< Without callbacks.
    void Advance(float seconds) const;                          ///< How a tween of the manual phase moves.

    static void PauseAll(TweenTarget target);
    static void ResumeAll(TweenTarget target);
    static void RestartAll(TweenTarget target);
    static void CompleteAll(TweenTarget target, Callbacks callbacks = Callbacks::Run);
    static void KillAll(TweenTarget target);

    /// Waits until it has completed or was killed.
    auto operator co_await() const {
        return Until([tween = *this] { return tween.isOver(); });
    }

    /// The engine's call.
    static void RunPhase(TweenPhase phase);

    enum class Moment { Start, Update, Complete };

protected:
    explicit Tween(std::shared_ptr<Timing> timing);

    std::weak_ptr<Timing> timing_;

private:
    /// A tween must not keep an asset alive, and never touches a target that is gone.
    template <class Target>
    static auto Unowned(const Target& target) {
        if constexpr (std::is_base_of_v<AnyAsset, Target>) {
            return target.get();
        } else {
            return target;
        }
    }

    template <class Listener, class Function>
    static std::function<void()> Bind(Listener listener, Function function) {
        if constexpr (std::is_member_pointer_v<Function>) {
            return Bind(listener, [listener, function] { std::invoke(function, *listener); });
        } else {
            return [life = TweenTarget(listener), function = std::move(function)]() mutable {
                if (life.isAlive()) function();
            };
        }
    }

    static Tween Reveal(TweenTarget target, std::function<void(std::string)> show, const std::string& text, Pace pace,
                        ScrambleMode scramble, const std::string& customLetters);
    Tween Listen(Moment moment, std::function<void()> call) const;
    bool isOver() const;
};

/// A tween of one value, just made.
template <class T>
class TweenOf : public Tween {
public:
    TweenOf(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T to, Pace pace);

    /// Starts from there instead, and puts the value there at once. It comes first in a chain.
    Tween From(T start) const;
};

template <class Target>
TweenOf<float> Tween::Fade(Target target, float alpha, Pace pace) {
    using Class = std::remove_reference_t<decltype(*target)>;
    if constexpr (requires { target->SetAlpha(alpha); }) {
        return Property(target, &Class::alpha, &Class::SetAlpha, alpha, pace);
    } else if constexpr (requires { target->alpha = alpha; }) {
        return Field(target, &Class::alpha, alpha, pace);
    } else if constexpr (requires { target->color.a; }) {
        return Property(
            target, [](Class& self) { return self.color.a; }, [](Class& self, float a) { self.color.a = a; }, alpha,
            pace);
    } else {
        const auto set = [](Class& self, float a) { self.SetColor(self.color().WithAlpha(a)); };
        return Property(target, [](Class& self) { return self.color().a; }, set, alpha, pace);
    }
}

template <class Target>
TweenOf<Color> Tween::Tint(Target target, Color color, Pace pace) {
    using Class = std::remove_reference_t<decltype(*target)>;
    if constexpr (requires { target->color.a; }) {
        return Field(target, &Class::color, color, pace);
    } else {
        return Property(
            target, [](Class& self) { return self.color(); }, [](Class& self, Color c) { self.SetColor(c); }, color,
            pace);
    }
}

}  // namespace kova
