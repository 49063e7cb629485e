#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimatorGraph.h"

namespace kova {

/// Poses the parts below its object by playing a graph. Requests and triggers take effect between `Tick` and
/// `LateTick`. Disabling it freezes it; deactivating its object resets it. Names that the graph lacks are ignored,
/// since one controller drives many graphs, and so are requests and triggers while its object is inactive.
class Animator : public AnimationPlayer {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    static constexpr int kAnyLayer = -1;  ///< The first that has the state.

    const Asset<AnimatorGraph>& graph() const { return graph_; }
    void SetGraph(Asset<AnimatorGraph> graph);
    /// Finds the parts by name again, after a model was swapped. The states play on.
    void Rebind();

    /// Playing the current state restarts it only when a normalised start time is given.
    void Play(AnimatorId state, int layer = kAnyLayer, std::optional<float> startTime = {});
    /// Fades over a fraction of the target state's length.
    void CrossFade(AnimatorId state, float fraction, int layer = kAnyLayer, std::optional<float> startTime = {});
    void CrossFadeSeconds(AnimatorId state, float seconds, int layer = kAnyLayer, std::optional<float> startTime = {});

    bool HasState(AnimatorId state, int layer = kAnyLayer) const;
    AnimatorStateInfo CurrentState(int layer = 0) const;  ///< During a transition, its source.
    AnimatorStateInfo NextState(int layer = 0) const;     ///< Empty outside a transition.
    bool IsInTransition(int layer = 0) const;

    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value); }
    void SetInt(AnimatorId parameter, int value) { SetFloat(parameter, float(value)); }
    void SetFloat(AnimatorId parameter, float value);
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    int GetInt(AnimatorId parameter) const { return int(GetFloat(parameter)); }
    float GetFloat(AnimatorId parameter) const;
    void SetTrigger(AnimatorId parameter);  ///< Stays set until a transition uses it.
    void ResetTrigger(AnimatorId parameter) { SetFloat(parameter, 0); }

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    void Advance(float seconds) override;
    void OnDeactivated() override;

private:
    struct Playback;

    Playback& playback() const;

    Asset<AnimatorGraph> graph_;
    mutable std::shared_ptr<Playback> playback_;
};

}  // namespace kova
