#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Switches its object off, unless this is a debug build.
class DebugObject : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace kova
