#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// For development: swaps the save for another, and reloads the scene to show it.
class DebugPanelController : public Component {
public:
    static void Describe(TypeBuilder<DebugPanelController>& type);

    void Reset();   ///< A new player's.
    void Unlock();  ///< The debug save, with every level won.
};

}  // namespace kova
