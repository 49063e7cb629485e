#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// The marker that floats over a character who stands at something it can use.
class InteractionIconController : public Component {
public:
    void ToggleActive(bool active) { object().SetActive(active); }
};

}  // namespace kova
