#pragma once

#include "engine/scene/Component.h"

namespace kova {

class EntityWeapon_ProjectileWeapon;
class Image;

/// Shows on an action button how hot the selected player's gun is.
class ActionButton_ProjectileWeapon : public Component {
public:
    static void Describe(TypeBuilder<ActionButton_ProjectileWeapon>& type);

    Ref<SceneObject> labelOverheat;
    Ref<Image> heatMeter;
    Ref<Image> heatOverlay;

    void OnActivated() override;

private:
    void Tick() override;

    Ref<EntityWeapon_ProjectileWeapon> weapon_;
};

}  // namespace kova
