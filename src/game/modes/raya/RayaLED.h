#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace kova {

class Renderer;

/// A string of festive lights that comes on when a hero touches it, and stays on. It counts for nothing.
class RayaLED : public Component {
public:
    static void Describe(TypeBuilder<RayaLED>& type);

    Ref<Renderer> lights;
    Asset<Material> lightsMaterial_On;
    Asset<Material> lightsMaterial_off;
    Ref<Renderer> deco;
    Asset<Material> decoMaterial_On;
    Asset<Material> decoMaterial_off;
    std::vector<Ref<SceneObject>> glows;
    Ref<SceneObject> lightOnEffects;  ///< A burst shown as it comes on; nothing puts it out.

    bool isOn() const { return isOn_; }
    void SetIsOn(bool isOn);

protected:
    void OnZoneEnter(Collider& other) override;

private:
    bool isOn_ = false;
};

}  // namespace kova
