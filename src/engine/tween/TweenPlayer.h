#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kova {

/// Plays one tween that a designer has set up: a spinning fan, a bobbing sign, a turning head.
class TweenPlayer : public Component {
public:
    static void Describe(TypeBuilder<TweenPlayer>& type);

    /// Rotations take the short way to `endValue`; `Spin` turns by it, whole turns included.
    enum class Kind { Move, LocalMove, Rotation, LocalRotation, Spin, Scale };

    Ref<SceneObject> target;  ///< Its own object when unset.
    std::string id;
    Kind kind = Kind::LocalMove;
    Vec3 endValue;
    bool isRelative = false;  ///< `endValue` is added to the value that the target has.
    bool isFrom = false;      ///< Runs from `endValue` to the value that the target has.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< -1 is for ever.
    LoopStyle loopStyle = LoopStyle::Restart;
    bool isRealTime = false;
    bool autoPlay = true;  ///< At every activation.
    ReactionList<> onComplete;

    /// From the start.
    void Play();
    /// Plays those on this object and below it that have this id.
    void PlayById(const std::string& wantedId);
    void Pause() { tween_.Pause(); }
    void Resume() { tween_.Resume(); }
    void Complete() { tween_.Complete(); }
    bool isPlaying() const { return tween_.isPlaying(); }

protected:
    void OnActivated() override;
    void OnDeactivated() override { tween_.Pause(); }
    void OnTornDown() override { tween_.Kill(); }

private:
    Tween MakeTween() const;

    Tween tween_;
};

}  // namespace kova
