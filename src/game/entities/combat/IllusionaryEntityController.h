#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;
class Material;
class Renderer;

/// Swaps a renderer's materials for ghostly ones and back.
class IllusionaryRenderer : public Component {
public:
    static void Describe(TypeBuilder<IllusionaryRenderer>& type);

    Ref<Renderer> targetRenderer;
    std::vector<Asset<Material>> illusionaryMaterials;

    void SetIllusionary(bool illusionary);

private:
    std::optional<std::vector<Asset<Material>>> normalMaterials_;
};

/// Turns an entity into a ghost that the attacks on its `ignoreDamageCollisionLayers` pass through.
class IllusionaryEntityController : public Component {
public:
    static void Describe(TypeBuilder<IllusionaryEntityController>& type);

    Ref<Entity> entity;
    Ref<SceneObject> illusionaryEffectTemplate;
    Vec3 illusionaryEffectOffset;

    bool isIllusionary() const { return isIllusionary_; }
    void SetIsIllusionary(bool isIllusionary) { isIllusionary_ = isIllusionary; }

    void TurnIllusionary();
    void CancelIllusionary();

private:
    void ToggleIllusion(bool active);

    std::vector<Ref<IllusionaryRenderer>> illusionaryRenderers_;  ///< Collected once, on first use.
    bool isIllusionary_ = false;
};

}  // namespace kova
