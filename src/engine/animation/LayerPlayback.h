#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Rig.h"

namespace kova {

/// The calls into game code that one step of an animator has earned. They are made once the pose is set.
struct AnimatorCalls {
    struct StateChange {
        StateBehaviour* behaviour;
        AnimatorStateInfo state;
        bool enters;
    };

    std::vector<StateChange> stateChanges;
    std::vector<const ClipEvent*> events;
};

/// The state machine of one layer of one animator.
class LayerPlayback {
public:
    struct Request {
        int state = 0;
        float fadeSeconds = 0;
        float fadeFraction = 0;  ///< Of the state's length.
        std::optional<float> startTime;
    };

    /// `parameters` holds a value for each of the graph's, and outlives the layer.
    LayerPlayback(const AnimatorGraph& graph, int index, std::span<float> parameters);

    void Reset();
    void Bind(Rig& rig, SceneObject& root);
    void Advance(float seconds, AnimatorCalls& calls);
    void Mix(Rig& rig) const;

    std::optional<int> FindState(AnimatorId name) const;
    AnimatorStateInfo currentState() const { return InfoOf(current_); }
    std::optional<AnimatorStateInfo> nextState() const;

    float weight = 1;
    std::optional<Request> request;  ///< Taken up by the next `Advance`.

private:
    struct Playing {
        int state = 0;
        double time = 0;  ///< Normalised.
        float share = 1;  ///< Of the pose that a transition fades from.
    };

    struct WeightedClip {
        int clip = 0;
        float weight = 0;
    };

    struct StateData {
        AnimatorId name;
        AnimatorId tag;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    std::array<WeightedClip, 2> ClipsOf(int state) const;  ///< The stronger first.
    float LengthOf(int state) const;
    AnimatorStateInfo InfoOf(const Playing& playing) const;
    bool IsTrigger(const AnimatorGraph::Condition& condition) const;
    bool Holds(const AnimatorGraph::Condition& condition) const;
    const AnimatorGraph::Transition* FindTransition() const;

    void Choose(AnimatorCalls& calls);
    void Begin(Playing next, float fadeSeconds, AnimatorCalls& calls);
    void Finish(AnimatorCalls& calls);
    void Run(Playing& playing, float seconds, AnimatorCalls& calls) const;
    void Tell(const Playing& playing, bool enters, AnimatorCalls& calls) const;

    const AnimatorGraph* graph_;
    const AnimatorGraph::Layer* layer_;
    int index_;
    std::span<float> parameters_;
    std::vector<StateData> states_;
    std::vector<Rig::Binding> bindings_;  ///< One for each of the graph's clips.

    bool hasStarted_ = false;
    Playing current_;
    std::optional<Playing> next_;
    std::vector<Playing> interrupted_;  ///< They stay in the mix, frozen, so that an interruption doesn't jump.
    float fadeSeconds_ = 0;
    float fade_ = 0;  ///< From 0 to 1.
};

}  // namespace kova
