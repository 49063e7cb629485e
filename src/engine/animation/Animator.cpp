/*
 * Runs a graph for one object. The playback is built on first use and holds the parameter values
 * that its layers share, so a trigger used by one layer is already cleared for the layers after it
 * in the same step. A step binds the rig if needed, advances and mixes the layers in order,
 * applies the pose and then makes the queued calls into game code. Requests are stored, and the
 * next step takes them up.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/LayerPlayback.h"

namespace kova {
namespace {

/// Takes calls off their list one by one, so that a reset in the middle drops the rest.
template <class T>
T TakeFirst(std::vector<T>& list) {
    const T first = list.front();
    list.erase(list.begin());
    return first;
}

}  // namespace

// Each layer keeps a pointer to the graph and a span over `values`, so neither may be replaced or
// resized while the layers exist. A null graph becomes an empty one, in which lookups find
// nothing.
struct Animator::Playback {
    explicit Playback(Asset<AnimatorGraph> played) : graph(played ? std::move(played) : MakeAsset<AnimatorGraph>()) {
        for (const AnimatorGraph::Parameter& parameter : graph->parameters) names.emplace_back(parameter.name);
        values.resize(names.size());
        for (int i = 0; i < std::ssize(graph->layers); ++i) layers.emplace_back(*graph, i, values);
        Reset();
    }

    // Clearing the calls also ends the loops in `Advance`, which may be running right now. The rig
    // stays bound.
    void Reset() {
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = graph->parameters[i].initial;
        for (LayerPlayback& layer : layers) layer.Reset();
        calls.stateChanges.clear();
        calls.events.clear();
    }

    float* FindParameter(AnimatorId name) {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? nullptr : &values[found - names.begin()];
    }

    LayerPlayback* FindLayer(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

    LayerPlayback* FindLayerWith(AnimatorId state, int index) {
        for (int i = 0; i < std::ssize(layers); ++i) {
            if ((index == kAnyLayer || index == i) && layers[i].FindState(state)) return &layers[i];
        }
        return nullptr;
    }

    // A layer holds one request, so a second one before the next step replaces the first.
    void Ask(AnimatorId state, int layerIndex, LayerPlayback::Request request) {
        LayerPlayback* layer = FindLayerWith(state, layerIndex);
        if (!layer) return;
        request.state = *layer->FindState(state);
        layer->request = request;
    }

    Asset<AnimatorGraph> graph;
    std::vector<AnimatorId> names;
    std::vector<float> values;
    std::vector<LayerPlayback> layers;
    Rig rig;
    bool isBound = false;
    AnimatorCalls calls;
};

KOVA_TYPE(Animator, AnimationPlayer) {
    KOVA_PROPERTY(graph_, SetGraph);
    type.Method<std::string>("Play", [](Animator& self, const std::string& state) { self.Play(state); });
    type.Method<std::string>("FadeTo",
                             [](Animator& self, const std::string& state) { self.CrossFadeSeconds(state, 0.15f); });
    type.Method<std::string>("SetTrigger", [](Animator& self, const std::string& name) { self.SetTrigger(name); });
    type.Method<std::string>("SwitchOn", [](Animator& self, const std::string& name) { self.SetBool(name, true); });
    type.Method<std::string>("SwitchOff", [](Animator& self, const std::string& name) { self.SetBool(name, false); });
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Const, because queries such as `HasState` may be the first to need the playback.
Animator::Playback& Animator::playback() const {
    if (!playback_) playback_ = std::make_shared<Playback>(graph_);
    return *playback_;
}

void Animator::SetGraph(Asset<AnimatorGraph> graph) {
    graph_ = std::move(graph);
    // The parameter values go with the old playback; the next use builds a new one from the
    // graph's initial values.
    if (const auto old = std::exchange(playback_, nullptr)) old->rig.Apply(Rig::Unkeyed::ReturnsToRest);
}

void Animator::Rebind() { playback().isBound = false; }

void Animator::Play(AnimatorId state, int layer, std::optional<float> startTime) {
    // With no fade, the target becomes the current state during the next step, not within this
    // call.
    CrossFadeSeconds(state, 0, layer, startTime);
}

void Animator::CrossFade(AnimatorId state, float fraction, int layer, std::optional<float> startTime) {
    if (object().isActiveInScene()) playback().Ask(state, layer, {.fadeFraction = fraction, .startTime = startTime});
}

void Animator::CrossFadeSeconds(AnimatorId state, float seconds, int layer, std::optional<float> startTime) {
    if (object().isActiveInScene()) playback().Ask(state, layer, {.fadeSeconds = seconds, .startTime = startTime});
}

bool Animator::HasState(AnimatorId state, int layer) const { return playback().FindLayerWith(state, layer); }

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const LayerPlayback* found = playback().FindLayer(layer);
    return found ? found->currentState() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    // `IsInTransition` has checked both the index and that there is a next state, so neither
    // access can fail.
    return IsInTransition(layer) ? *playback().layers[layer].nextState() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayback* found = playback().FindLayer(layer);
    return found && found->nextState();
}

// Every kind of parameter is stored as a float. A value is taken while the object is inactive too,
// whereas `SetTrigger` ignores the call then.
void Animator::SetFloat(AnimatorId parameter, float value) {
    if (float* stored = playback().FindParameter(parameter)) *stored = value;
}

float Animator::GetFloat(AnimatorId parameter) const {
    const float* stored = playback().FindParameter(parameter);
    return stored ? *stored : 0;
}

void Animator::SetTrigger(AnimatorId parameter) {
    if (object().isActiveInScene()) SetFloat(parameter, 1);
}

float Animator::LayerWeight(int layer) const {
    const LayerPlayback* found = playback().FindLayer(layer);
    return found ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayback* found = playback().FindLayer(layer)) found->weight = Clamp01(weight);
}

void Animator::Advance(float seconds) {
    // Makes sure that `playback_` is set before it is copied below.
    playback();
    // Game code that is called from here may swap the graph or deactivate the object.
    const std::shared_ptr<Playback> playing = playback_;
    AnimatorCalls& calls = playing->calls;

    if (!std::exchange(playing->isBound, true)) {
        for (LayerPlayback& layer : playing->layers) layer.Bind(playing->rig, object());
    }
    for (LayerPlayback& layer : playing->layers) {
        layer.Advance(seconds, calls);
        layer.Mix(playing->rig);
    }
    playing->rig.Apply(Rig::Unkeyed::ReturnsToRest);

    // The pose is already applied, so game code sees this step's result. State changes go before
    // events, and a request made here waits for the next step.
    while (!calls.stateChanges.empty()) {
        const auto [behaviour, state, enters] = TakeFirst(calls.stateChanges);
        enters ? behaviour->OnStateEnter(*this, state) : behaviour->OnStateExit(*this, state);
    }
    while (!calls.events.empty()) TakeFirst(calls.events)->Raise(object());
}

void Animator::OnDeactivated() {
    // Looks at `playback_` directly, so that an unused animator builds nothing here. When just the
    // component is disabled, its object is still active and the playback is kept.
    if (playback_ && !object().isActiveInScene()) playback_->Reset();
}

}  // namespace kova
