// What each kind of tween does to its target.

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Timing.h"

namespace kova {
namespace {

// Unlike `Lerp` these go past the ends, for the eases that overshoot.
template <class T>
T Blend(T from, T to, float t) {
    return from + (to - from) * t;
}
// Works in double so that the gap between two distant ints can't overflow, and rounds rather than
// truncates: 0 to 3 at 0.5 gives 2.
int Blend(int from, int to, float t) { return int(std::lround(from + (double(to) - from) * t)); }
// `slerp` takes the shorter way round, so a turn beyond 180 degrees needs `SpinMotion`.
Quat Blend(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

// The length of the way in the value's own units, which `Timing::Measure` divides by the speed to
// get seconds.
template <class T>
float Way(T from, T to) {
    return Distance(from, to);
}
float Way(float from, float to) { return std::abs(to - from); }
float Way(int from, int to) { return Way(float(from), float(to)); }
float Way(Quat from, Quat to) { return Angle(from, to); }
// Alpha weighs as much as the other channels: when all four change by 1, the way is 2.
float Way(Color from, Color to) {
    return glm::distance(Vec4(from.r, from.g, from.b, from.a), Vec4(to.r, to.g, to.b, to.a));
}

// Tweens a value through a getter and a setter. `Begin` must run before `Show`, as it fills
// `from_`; `Timing` measures before it shows a pass.
template <class T>
class ValueMotion : public Motion {
public:
    ValueMotion(std::function<T()> get, std::function<void(T)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // From now on `Begin` reads this constant instead of the target. The target jumps to it at
    // once, even if the tween is still delayed.
    void StartFrom(T start) {
        get_ = [start] { return start; };
        set_(start);
    }

    float Begin() override { return Way(from_ = get_(), to_); }
    // At 1 the exact end value is written, so rounding in `Blend` can't leave the target slightly
    // off.
    void Show(float progress) override { set_(progress == 1 ? to_ : Blend(from_, to_, progress)); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_{};
    T to_;
};

// Scales the angles instead of blending two rotations, so 720 degrees really makes two turns. They
// multiply `start_` from the right, which turns the object about its own axes.
class SpinMotion : public Motion {
public:
    SpinMotion(Ref<SceneObject> object, Vec3 degrees) : object_(object), degrees_(degrees) {}

    float Begin() override {
        start_ = object_->localRotation();
        return Length(degrees_);
    }
    void Show(float progress) override { object_->SetLocalRotation(start_ * Euler(degrees_ * progress)); }

private:
    Ref<SceneObject> object_;
    Vec3 degrees_;
    Quat start_;
};

class PathMotion : public Motion {
public:
    PathMotion(Ref<SceneObject> object, std::vector<Vec3> points, float lookAhead)
        : object_(object), points_(std::move(points)), lookAhead_(lookAhead) {}

    float Begin() override {
        start_ = object_->position();
        length_ = 0;
        Vec3 previous = start_;
        for (const Vec3& point : points_) length_ += Distance(std::exchange(previous, point), point);
        return length_;
    }

    void Show(float progress) override {
        object_->SetPosition(PointAt(progress));
        // `PointAt` stops at the last point, so near the end the object looks there.
        if (lookAhead_ > 0) object_->LookAt(PointAt(progress + lookAhead_));
    }

private:
    // Walks the legs until the distance left falls inside one: with legs of 3 and 1, progress
    // 0.875 leaves 3.5, then 0.5, which is half way along the second. A leg of no length is
    // skipped, so nothing is divided by zero. Progress past 1 stays on the last point, and without
    // points the start is returned.
    Vec3 PointAt(float progress) const {
        float left = std::max(progress, 0.f) * length_;
        Vec3 previous = start_;
        for (const Vec3& point : points_) {
            const float leg = Distance(previous, point);
            if (left < leg && progress < 1) return Lerp(previous, point, left / leg);
            left -= leg;
            previous = point;
        }
        return previous;
    }

    Ref<SceneObject> object_;
    std::vector<Vec3> points_;
    float lookAhead_;
    Vec3 start_;
    float length_ = 0;
};

/// It jolts across the object's own line of sight, which suits cameras and panels alike.
class ShakeMotion : public Motion {
public:
    // The jolts are drawn once, here, so replaying the tween repeats the same shake.
    ShakeMotion(Ref<SceneObject> object, float strength, int jolts, float randomness) : object_(object) {
        float heading = Random::Range(0.f, 360.f);
        offsets_.push_back(kZero);
        for (int i = 0; i < jolts; ++i) {
            // Each jolt is weaker than the last and points the opposite way, give or take
            // `randomness` degrees. Four jolts of strength 1 measure 1, 0.75, 0.5 and 0.25.
            offsets_.push_back(Euler(0, 0, heading) * kRight * (strength * float(jolts - i) / float(jolts)));
            heading += 180 + Random::Range(-randomness, randomness);
        }
        offsets_.push_back(kZero);
    }

    float Begin() override {
        start_ = object_->localPosition();
        return 0;
    }

    void Show(float progress) override {
        // Four jolts make six offsets, so progress 0.5 is place 2.5, midway between offsets 2 and
        // 3. The clamp and the cap on `index` keep `index + 1` inside the list at progress 1 and
        // for eases that go past the ends.
        const float place = Clamp01(progress) * float(offsets_.size() - 1);
        const auto index = std::min(std::size_t(place), offsets_.size() - 2);
        const Vec3 offset = Lerp(offsets_[index], offsets_[index + 1], place - float(index));
        // Counted from `start_` each time, so offsets don't pile up, but any other change to the
        // local position is overwritten meanwhile.
        object_->SetLocalPosition(start_ + object_->localRotation() * offset);
    }

private:
    Ref<SceneObject> object_;
    std::vector<Vec3> offsets_;
    Vec3 start_;
};

class TextMotion : public Motion {
public:
    TextMotion(std::function<void(std::string)> show, std::string_view text, std::string_view standIns)
        : show_(std::move(show)), pieces_(Cut(text)), standIns_(Cut(standIns)) {}

    // Tags don't count, so a tween given a speed reveals that many letters per second.
    float Begin() override { return letterCount_ = float(std::ranges::count_if(pieces_, std::not_fn(IsTag))); }

    void Show(float progress) override {
        // The small addition makes up for float rounding, which could put 0.3 of 10 letters just
        // under 3.
        int toReveal = FloorToInt(progress * letterCount_ + 0.001f);
        int hiddenTags = 0;
        std::string shown;
        for (const std::string& piece : pieces_) {
            // Tags met while letters remain to be revealed cost nothing. At the end all pieces are
            // added, including tags behind the last letter, which the count alone might leave out.
            if (toReveal > 0 || progress >= 1) {
                toReveal -= !IsTag(piece);
                shown += piece;
            } else if (!standIns_.empty()) {
                shown += IsTag(piece) || piece == " " || piece == "\n" ? piece : StandIn();
            } else if (piece.starts_with("</")) {
                // What the revealed part has opened must still be closed.
                if (hiddenTags == 0) shown += piece;
                hiddenTags = std::max(hiddenTags - 1, 0);
            } else {
                // Remembers hidden opening tags so that their closing ones are hidden too. With
                // one letter shown of a bold word that an italic one follows, the bold tag is
                // closed and both italic tags are dropped.
                hiddenTags += IsTag(piece);
            }
        }
        show_(std::move(shown));
    }

private:
    static bool IsTag(const std::string& piece) { return piece.size() > 1 && piece.front() == '<'; }

    /// Into whole tags and whole UTF-8 letters.
    static std::vector<std::string> Cut(std::string_view text) {
        std::vector<std::string> pieces;
        while (!text.empty()) {
            std::size_t size = 1;
            while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
            // A `<` begins a tag only before a slash or a letter, and only if a `>` comes before
            // the next `<`. Otherwise it counts as a letter, as in `a < b`. The cast is needed
            // because `isalpha` is undefined for negative values.
            if (text.front() == '<' && text.size() > 2 && (text[1] == '/' || std::isalpha(std::uint8_t(text[1])))) {
                const std::size_t end = text.find_first_of("<>", 1);
                if (end != text.npos && text[end] == '>') size = end + 1;
            }
            pieces.emplace_back(text.substr(0, size));
            text.remove_prefix(size);
        }
        return pieces;
    }

    const std::string& StandIn() { return standIns_[random_.Range(0, int(standIns_.size()))]; }

    std::function<void(std::string)> show_;
    std::vector<std::string> pieces_;
    std::vector<std::string> standIns_;
    float letterCount_ = 0;
    RandomStream random_;
};

std::string StandInsFor(ScrambleMode mode, const std::string& customLetters) {
    const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string numerals = "0123456789";
    switch (mode) {
        case ScrambleMode::None: return "";
        case ScrambleMode::All: return upper + ToLower(upper) + numerals;
        case ScrambleMode::Uppercase: return upper;
        case ScrambleMode::Lowercase: return ToLower(upper);
        case ScrambleMode::Numerals: return numerals;
        case ScrambleMode::Custom: return customLetters;
    }
    return "";
}

// `target` decides how long the tween may live; the arguments after `pace` go to the constructor
// of `Kind`.
template <class Kind, class... Args>
std::shared_ptr<Timing> Timed(TweenTarget target, Pace pace, Args&&... args) {
    return std::make_shared<Timing>(target, std::make_unique<Kind>(std::forward<Args>(args)...), pace);
}

}  // namespace

KOVA_ENUM(ScrambleMode, None, All, Uppercase, Lowercase, Numerals, Custom);

template <class T>
TweenOf<T>::TweenOf(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T to, Pace pace)
    : Tween(Timed<ValueMotion<T>>(target, pace, std::move(get), std::move(set), to)) {}

template <class T>
Tween TweenOf<T>::From(T start) const {
    if (*this) {
        const std::shared_ptr<Timing> timing = timing_.lock();
        // The cast relies on the constructor above, which puts a `ValueMotion<T>` behind the
        // tween.
        static_cast<ValueMotion<T>&>(*timing->motion).StartFrom(start);
        // A tween with a speed was already measured when made, so its length must be worked out
        // again: 0 to 10 at speed 5 takes 2 seconds, wherever the target stood before.
        timing->Measure();
    }
    return *this;
}

// The definitions are in a source file, so each type in use must be instantiated here. A new one
// also needs a fitting `Blend` and `Way`.
template class TweenOf<float>;
template class TweenOf<int>;
template class TweenOf<Vec2>;
template class TweenOf<Vec3>;
template class TweenOf<Quat>;
template class TweenOf<Color>;

// Without a speed, the start is read only when the tween begins, so in a sequence it sets off from
// where earlier tweens left the object.
TweenOf<Vec3> Tween::Move(Ref<SceneObject> object, Vec3 position, Pace pace) {
    return Property(object, &SceneObject::position, &SceneObject::SetPosition, position, pace);
}

TweenOf<Vec3> Tween::MoveLocal(Ref<SceneObject> object, Vec3 localPosition, Pace pace) {
    return Property(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, localPosition, pace);
}

TweenOf<Quat> Tween::Rotate(Ref<SceneObject> object, Quat rotation, Pace pace) {
    return Property(object, &SceneObject::rotation, &SceneObject::SetRotation, rotation, pace);
}

TweenOf<Quat> Tween::RotateLocal(Ref<SceneObject> object, Quat localRotation, Pace pace) {
    return Property(object, &SceneObject::localRotation, &SceneObject::SetLocalRotation, localRotation, pace);
}

TweenOf<Vec3> Tween::Scale(Ref<SceneObject> object, Vec3 localScale, Pace pace) {
    return Property(object, &SceneObject::localScale, &SceneObject::SetLocalScale, localScale, pace);
}

Tween Tween::Spin(Ref<SceneObject> object, Vec3 degrees, Pace pace) {
    return Tween(Timed<SpinMotion>(object, pace, object, degrees));
}

Tween Tween::Follow(Ref<SceneObject> object, std::vector<Vec3> points, Pace pace, float lookAhead) {
    return Tween(Timed<PathMotion>(object, pace, object, std::move(points), lookAhead));
}

Tween Tween::Shake(Ref<SceneObject> object, float seconds, float strength, int vibrato, float randomness) {
    // At least one jolt is made, and the even ease gives each the same time, where the default
    // would rush the first ones.
    return Tween(Timed<ShakeMotion>(object, seconds, object, strength, std::max(vibrato, 1), randomness))
        .Eased(Ease::Linear);
}

TweenOf<float> Tween::MaterialValue(Asset<Material> material, std::string property, float value, Pace pace) {
    // The name is captured by copy, because these functions run long after this call has returned.
    const auto get = [property](Material& self) { return self.GetFloat(property); };
    return Property(material, get, [property](Material& self, float v) { self.SetFloat(property, v); }, value, pace);
}

TweenOf<Color> Tween::MaterialValue(Asset<Material> material, std::string property, Color value, Pace pace) {
    const auto get = [property](Material& self) { return self.GetColor(property); };
    return Property(material, get, [property](Material& self, Color c) { self.SetColor(property, c); }, value, pace);
}

Tween Tween::Reveal(TweenTarget target, std::function<void(std::string)> show, const std::string& text, Pace pace,
                    ScrambleMode scramble, const std::string& customLetters) {
    return Tween(Timed<TextMotion>(target, pace, std::move(show), text, StandInsFor(scramble, customLetters)));
}

}  // namespace kova
