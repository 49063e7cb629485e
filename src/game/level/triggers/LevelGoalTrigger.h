#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// The level's exit.
class LevelGoalTrigger : public Component {
public:
    static void Describe(TypeBuilder<LevelGoalTrigger>& type);

    /// The goals that are active and not hidden, in the order they came on.
    static inline AppState<std::vector<Ref<LevelGoalTrigger>>> activeTriggers;

    bool withoutTavro = false;  ///< Any character wins by entering, not just Tavro.
    bool winGameOnZoneEnter = true;
    bool deactivateOnZoneEnter = false;  ///< Whatever enters.
    bool hidden = false;                 ///< No arrow points at it.

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnZoneEnter(Collider& other) override;
};

/// The arrows around a character's feet, one for each goal.
class DestinationIndicator : public Component {
public:
    static void Describe(TypeBuilder<DestinationIndicator>& type);

    Ref<SceneObject> indicator;  ///< The first arrow, a child. Further ones are copies of it.
    float lookAtSpeed = 20;

protected:
    void OnFirstFrame() override { indicators_.push_back(indicator); }
    void Tick() override;

private:
    std::vector<Ref<SceneObject>> indicators_;
};

}  // namespace kova
