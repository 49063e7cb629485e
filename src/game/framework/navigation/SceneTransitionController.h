#pragma once

#include "game/framework/views/ViewController.h"

namespace kova {

/// The view that covers a change of scene.
class SceneTransitionController : public ViewController {
public:
    /// Called every frame of a background load. A paced load ends slightly above 1.
    virtual void UpdateLoadingProgress(float /*progress*/) {}
};

}  // namespace kova
