/*
 * Steps the state machine of one layer and turns it into weighted clips for the rig. `Advance`
 * takes up a request or a transition, then moves the playing states on in normalised time; `Mix`
 * afterwards reads the same states without changing them. Calls into game code are queued rather
 * than made, so none of them can change the layer in the middle of a step.
 */
#include "engine/animation/LayerPlayback.h"

namespace kova {
namespace {

// Bounds the clips to mix when transitions keep interrupting each other.
constexpr std::size_t kMaxInterrupted = 4;

}  // namespace

LayerPlayback::LayerPlayback(const AnimatorGraph& graph, int index, std::span<float> parameters)
    : graph_(&graph), layer_(&graph.layers.at(index)), index_(index), parameters_(parameters) {
    for (const AnimatorGraph::State& state : layer_->states) {
        StateData& data = states_.emplace_back(state.name, state.tag);
        // Copies the behaviours themselves, since animators that share the graph must not share
        // their state.
        CopyValue(TypeOf<decltype(data.behaviours)>(), &data.behaviours, &state.behaviours);
    }
    Reset();
}

void LayerPlayback::Reset() {
    weight = layer_->weight;
    request.reset();
    // The next `Advance` announces the first state again. No exit is told for the states dropped
    // here.
    hasStarted_ = false;
    current_ = {};
    next_.reset();
    interrupted_.clear();
}

void LayerPlayback::Bind(Rig& rig, SceneObject& root) {
    bindings_.assign(graph_->clips.size(), {});
    for (const AnimatorGraph::State& state : layer_->states) {
        for (const AnimatorGraph::Motion& motion : state.motions) {
            // Bindings are indexed by clip, so motions that share a clip share its binding. Clips
            // that this layer doesn't use stay unbound.
            Rig::Binding& binding = bindings_.at(motion.clip);
            if (binding.empty()) binding = rig.Bind(root, *graph_->clips[motion.clip], layer_->mask);
        }
    }
}

std::optional<int> LayerPlayback::FindState(AnimatorId name) const {
    const auto found = std::ranges::find(states_, name, &StateData::name);
    return found == states_.end() ? std::nullopt : std::optional(int(found - states_.begin()));
}

std::optional<AnimatorStateInfo> LayerPlayback::nextState() const {
    return next_ ? std::optional(InfoOf(*next_)) : std::nullopt;
}

std::array<LayerPlayback::WeightedClip, 2> LayerPlayback::ClipsOf(int state) const {
    const std::vector<AnimatorGraph::Motion>& motions = layer_->states[state].motions;
    if (motions.empty()) return {};
    if (motions.size() == 1) return {{{motions[0].clip, 1}}};

    // The search leaves out the first and last motion, so `upper` has a neighbour below it and is
    // itself valid for any value. With thresholds 0, 2 and 6, a value of 3 lies between 2 and 6: t
    // is 0.25, and the clips weigh 0.75 and 0.25.
    const float value = parameters_[layer_->states[state].blendParameter];
    const auto upper =
        std::ranges::upper_bound(motions.begin() + 1, motions.end() - 1, value, {}, &AnimatorGraph::Motion::threshold);
    const float t = InverseLerp(upper[-1].threshold, upper->threshold, value);
    const WeightedClip below{upper[-1].clip, 1 - t};
    const WeightedClip above{upper->clip, t};
    return t > 0.5f ? std::array{above, below} : std::array{below, above};
}

float LayerPlayback::LengthOf(int state) const {
    float length = 0;
    for (const auto [clip, share] : ClipsOf(state)) {
        if (share > 0) length += graph_->clips[clip]->length * share;
    }
    return (length > 0 ? length : 1) / layer_->states[state].speed;
}

AnimatorStateInfo LayerPlayback::InfoOf(const Playing& playing) const {
    const StateData& data = states_.at(playing.state);
    return {data.name, data.tag, float(playing.time), LengthOf(playing.state), index_};
}

bool LayerPlayback::IsTrigger(const AnimatorGraph::Condition& condition) const {
    return graph_->parameters[condition.parameter].kind == AnimatorGraph::ParameterKind::Trigger;
}

bool LayerPlayback::Holds(const AnimatorGraph::Condition& condition) const {
    const float value = parameters_[condition.parameter];
    switch (condition.comparison) {
        case AnimatorGraph::Comparison::Equal: return value == condition.value;
        case AnimatorGraph::Comparison::NotEqual: return value != condition.value;
        case AnimatorGraph::Comparison::Less: return value < condition.value;
        case AnimatorGraph::Comparison::Greater: return value > condition.value;
    }
    return false;
}

// The first due transition in list order wins, those from any state before the state's own. During
// a fade the state's own are not considered, and exit times are still measured on the state being
// left.
const AnimatorGraph::Transition* LayerPlayback::FindTransition() const {
    const auto isDue = [&](const AnimatorGraph::Transition& transition) {
        if (transition.exitTime && current_.time < *transition.exitTime) return false;
        return std::ranges::all_of(transition.conditions, [&](const auto& condition) { return Holds(condition); });
    };
    for (const AnimatorGraph::Transition& transition : layer_->fromAnyState) {
        if (!isDue(transition)) continue;
        // Only a trigger starts a state over: a condition that goes on holding would do so every frame.
        const bool restarts = transition.to == next_.value_or(current_).state;
        if (!restarts || std::ranges::any_of(transition.conditions, [&](const auto& each) { return IsTrigger(each); }))
            return &transition;
    }
    if (next_) return nullptr;

    const std::vector<AnimatorGraph::Transition>& own = layer_->states[current_.state].transitions;
    const auto found = std::ranges::find_if(own, isDue);
    return found == own.end() ? nullptr : &*found;
}

void LayerPlayback::Advance(float seconds, AnimatorCalls& calls) {
    // Told before choosing, so that a transition in the very first step still exits a state that
    // was entered.
    if (!std::exchange(hasStarted_, true)) Tell(current_, true, calls);
    Choose(calls);
    Run(current_, seconds, calls);
    if (!next_) return;

    Run(*next_, seconds, calls);
    // The absolute value lets a fade complete when time runs backwards.
    fade_ += std::abs(seconds) / fadeSeconds_;
    if (fade_ >= 1) Finish(calls);
}

void LayerPlayback::Choose(AnimatorCalls& calls) {
    const std::optional<Request> asked = std::exchange(request, std::nullopt);
    if (asked) {
        const float fadeSeconds = asked->fadeSeconds + asked->fadeFraction * LengthOf(asked->state);
        // Asking for the state that is already playing or being faded to changes nothing without a
        // start time, except that a request without a fade completes the running one. Transitions
        // are then still considered.
        if (asked->startTime || asked->state != next_.value_or(current_).state) {
            return Begin({asked->state, asked->startTime.value_or(0)}, fadeSeconds, calls);
        }
        if (next_ && fadeSeconds <= 0) Finish(calls);
    }
    if (const AnimatorGraph::Transition* transition = FindTransition()) {
        for (const AnimatorGraph::Condition& condition : transition->conditions) {
            if (IsTrigger(condition)) parameters_[condition.parameter] = 0;
        }
        Begin({transition->to}, transition->duration, calls);
    }
}

void LayerPlayback::Begin(Playing next, float fadeSeconds, AnimatorCalls& calls) {
    if (next_) {
        Tell(*next_, false, calls);
        if (interrupted_.size() == kMaxInterrupted) {
            current_.share += interrupted_.front().share;
            interrupted_.erase(interrupted_.begin());
        }
        // Freezes the mix as it stands, with shares that still add up to 1. Interrupted at a fade
        // of 0.25, a lone current state drops to 0.75 and the state that was fading in keeps 0.25.
        // When the list is full, the oldest share has gone to the current state.
        current_.share *= 1 - fade_;
        for (Playing& each : interrupted_) each.share *= 1 - fade_;
        interrupted_.push_back({next_->state, next_->time, fade_});
    }
    next_ = next;
    fade_ = 0;
    fadeSeconds_ = fadeSeconds;
    // Without a fade, the old state's exit is told before the new one's entry; with one, the exit
    // follows when the fade ends. `Finish` empties `next_`, hence the use of `next` below.
    if (fadeSeconds <= 0) Finish(calls);
    Tell(next, true, calls);
}

void LayerPlayback::Finish(AnimatorCalls& calls) {
    Tell(current_, false, calls);
    current_ = *std::exchange(next_, std::nullopt);
    interrupted_.clear();
}

void LayerPlayback::Run(Playing& playing, float seconds, AnimatorCalls& calls) const {
    const double from = playing.time;
    playing.time += seconds / LengthOf(playing.state);
    const WeightedClip strongest = ClipsOf(playing.state)[0];
    // Only the stronger clip of a blend raises events, so that two similar clips don't both report
    // the same moment. The weight test also covers a state without motions, whose clip index means
    // nothing.
    if (weight * strongest.weight > 0) graph_->clips[strongest.clip]->CollectEvents(from, playing.time, calls.events);
}

void LayerPlayback::Tell(const Playing& playing, bool enters, AnimatorCalls& calls) const {
    for (const auto& behaviour : states_.at(playing.state).behaviours) {
        // The state's info is captured now, as it may have moved on when the call is made.
        calls.stateChanges.push_back({behaviour.get(), InfoOf(playing), enters});
    }
}

void LayerPlayback::Mix(Rig& rig) const {
    // Needs `Bind` to have run. A layer without weight adds nothing to the rig.
    if (weight <= 0) return;
    const auto mix = [&](const Playing& playing, float share) {
        for (const auto [clip, clipShare] : ClipsOf(playing.state)) {
            if (clipShare > 0) rig.Mix(bindings_[clip], graph_->clips[clip]->TimeAt(playing.time), share * clipShare);
        }
    };
    // The pose being left and the state fading in together weigh 1; the layer's own weight is
    // applied once, at the end.
    const float left = next_ ? 1 - fade_ : 1;
    mix(current_, current_.share * left);
    for (const Playing& each : interrupted_) mix(each, each.share * left);
    if (next_) mix(*next_, fade_);
    rig.FinishLayer(weight);
}

}  // namespace kova
