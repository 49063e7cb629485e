#pragma once

#include "engine/animation/AnimationClip.h"

namespace kova {

class Animator;

/// The name of a state, tag or parameter, hashed once: `static constexpr AnimatorId AnimState_Run = "Run";`.
struct AnimatorId {
    constexpr AnimatorId() = default;
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ std::uint8_t(letter)) * 0x100000001b3;
    }

    bool operator==(const AnimatorId&) const = default;

    std::uint64_t hash = 0xcbf29ce484222325;
};

/// A look at the state that a layer is playing.
struct AnimatorStateInfo {
    AnimatorId name;
    AnimatorId tag;
    float normalizedTime = 0;  ///< Keeps counting past 1, loop or not.
    float length = 0;          ///< Seconds.
    int layer = 0;
};

/// Code attached to a state of a graph. Every animator has its own copy. Describe a subclass with
/// `KOVA_TYPE(Name, StateBehaviour)`.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// When the transition into the state starts.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// When the transition out of it ends, or the one into it is interrupted.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// The states of an `Animator`, in layers, and the rules by which it goes from one to another.
class AnimatorGraph : public Resource {
public:
    static void Describe(TypeBuilder<AnimatorGraph>& type);

    static constexpr int kMaxLayers = 3;

    enum class ParameterKind { Bool, Int, Float, Trigger };
    enum class Comparison { Equal, NotEqual, Less, Greater };

    struct Parameter {
        static void Describe(TypeBuilder<Parameter>& type);

        std::string name;
        ParameterKind kind = ParameterKind::Bool;
        float initial = 0;
    };

    struct Condition {
        static void Describe(TypeBuilder<Condition>& type);

        int parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
    };

    struct Transition {
        static void Describe(TypeBuilder<Transition>& type);

        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< Not before this normalised time.
        float duration = 0;             ///< Seconds.
    };

    /// A clip, and the value of the blend parameter at which it plays alone.
    struct Motion {
        static void Describe(TypeBuilder<Motion>& type);

        int clip = 0;
        float threshold = 0;
    };

    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        std::string tag;
        std::vector<Motion> motions;  ///< In order of threshold. Without any, the layers below show through.
        int blendParameter = 0;
        float speed = 1;
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    struct Layer {
        static void Describe(TypeBuilder<Layer>& type);

        float weight = 1;
        std::vector<std::string> mask;  ///< The parts it drives, with all below them; everything when empty.
        std::vector<State> states;      ///< The first is the default.
        std::vector<Transition> fromAnyState;
    };

    std::vector<Parameter> parameters;
    std::vector<Asset<AnimationClip>> clips;
    std::vector<Layer> layers;
};

}  // namespace kova
