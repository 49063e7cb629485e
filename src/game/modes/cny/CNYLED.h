#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace kova {

class Renderer;

/// A festive lantern stand that lights when a hero touches it, and tells the scene each time it is switched.
class CNYLED : public Component {
public:
    static void Describe(TypeBuilder<CNYLED>& type);

    Ref<Renderer> deco;
    Asset<Material> decoMaterial_On;
    Asset<Material> decoMaterial_Off;
    std::vector<Ref<Renderer>> stands;  ///< Those whose object is inactive are left as they are.
    Asset<Material> standsMaterial_On;
    Asset<Material> standsMaterial_Off;
    std::vector<Ref<SceneObject>> glows;
    Ref<SceneObject> lightOnEffects;  ///< A burst shown as it comes on; nothing puts it out.
    ReactionList<> lightsUpEvent;     ///< On every switch, off as well as on.

    bool isOn() const { return isOn_; }
    void SetIsOn(bool isOn);

protected:
    void OnZoneEnter(Collider& other) override;

private:
    bool isOn_ = false;
};

}  // namespace kova
