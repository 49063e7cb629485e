#pragma once

#include "engine/scene/Component.h"

namespace kova {

class MinimapIcon;

/// Puts its object on the minimap.
class MinimapObject : public Component {
public:
    static void Describe(TypeBuilder<MinimapObject>& type);

    Ref<MinimapIcon> iconTemplate;
    Vec3 iconPositionOffset;
    bool shouldClampWithinMapBounds = false;  ///< When out of range, it shows at the rim.
    bool syncRotation = false;

    Ref<MinimapIcon> icon() const { return icon_; }

protected:
    void OnFirstFrame() override;

private:
    Ref<MinimapIcon> icon_;
};

}  // namespace kova
