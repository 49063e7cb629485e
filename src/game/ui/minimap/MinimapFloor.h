#pragma once

#include "engine/ui/Graphic.h"

namespace kova {

class MeshRenderer;

/// Paints the level's floor plan, the flat mesh on the minimap's layer, with a world unit to each of its own.
class MinimapFloor : public Graphic {
public:
    void OnFirstFrame() override;
    void Paint(Painter& painter) override;

private:
    Ref<MeshRenderer> plan_;
};

}  // namespace kova
