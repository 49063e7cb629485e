#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Material;
class MeshRenderer;
class Renderer;

/// Swaps a renderer's material for another, and back.
class MaterialSwitcher : public Component {
public:
    static void Describe(TypeBuilder<MaterialSwitcher>& type);

    Ref<Renderer> targetRenderer;
    Asset<Material> targetMaterial;
    Asset<Material> originalMaterial;
    bool setInitialMaterialManually = false;  ///< `originalMaterial` comes from content, not from the renderer.

    void SetSwitchMaterial(bool isSwitched);

private:
    bool isSwitched_ = false;
};

/// Sets the three colours of a toon material.
class MeshColorChanger : public Component {
public:
    static void Describe(TypeBuilder<MeshColorChanger>& type);

    Ref<Renderer> meshRenderer;
    Color mainColor;
    Color highlightColor;
    Color shadowColor;
    bool changeColorOnActivated = false;

    void UpdateColor();

private:
    void OnActivated() override;
};

/// Paints every vertex of a mesh in one colour.
class MeshColorModifier : public Component {
public:
    static void Describe(TypeBuilder<MeshColorModifier>& type);

    Ref<MeshRenderer> meshFilter;  ///< Its own object's, when not set.
    Color color;
    bool alwaysUpdating = false;

    void UpdateMeshColors();
    void SetColor(Color newColor);

private:
    void OnCreate() override;
    void Tick() override;

    std::vector<Color> colors_;
};

/// Makes a hologram's bands drift the way its object faces.
class IndicatorFollowForwardTransform : public Component {
public:
    static void Describe(TypeBuilder<IndicatorFollowForwardTransform>& type);

    Ref<Renderer> meshRenderer;

private:
    void Tick() override;
};

}  // namespace kova
