/*
 * Changes how objects look at run time: by swapping a renderer's material, setting colours on it,
 * filling a mesh's vertex colours, or passing a direction to the shader each frame.
 */
#include "game/framework/effects/MaterialEffects.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace kova {

KOVA_TYPE(MaterialSwitcher, Component) {
    KOVA_FIELDS(targetRenderer, targetMaterial, originalMaterial, setInitialMaterialManually);
    KOVA_METHODS(SetSwitchMaterial);
}

void MaterialSwitcher::SetSwitchMaterial(bool isSwitched) {
    if (isSwitched) {
        // Captured only when going from off to on. A second call with true would otherwise store
        // targetMaterial as the original, and switching back would change nothing.
        if (!setInitialMaterialManually && !isSwitched_) originalMaterial = targetRenderer->material();
        targetRenderer->SetMaterial(targetMaterial);
    } else if (originalMaterial) {
        targetRenderer->SetMaterial(originalMaterial);
    }
    isSwitched_ = isSwitched;
}

KOVA_TYPE(MeshColorChanger, Component) {
    KOVA_FIELDS(meshRenderer, mainColor, highlightColor, shadowColor, changeColorOnActivated);
    KOVA_METHODS(UpdateColor);
}

void MeshColorChanger::OnActivated() {
    if (changeColorOnActivated) UpdateColor();
}

void MeshColorChanger::UpdateColor() {
    const Asset<Material> material = meshRenderer->material();
    material->SetColor("_Color", mainColor);
    material->SetColor("_HColor", highlightColor);
    material->SetColor("_SColor", shadowColor);
}

KOVA_TYPE(MeshColorModifier, Component) {
    KOVA_FIELDS(meshFilter, color, alwaysUpdating);
    KOVA_METHODS(UpdateMeshColors, SetColor);
}

void MeshColorModifier::OnCreate() {
    if (!meshFilter) meshFilter = Get<MeshRenderer>();
}

void MeshColorModifier::Tick() {
    if (alwaysUpdating) UpdateMeshColors();
}

void MeshColorModifier::UpdateMeshColors() {
    const Asset<Mesh> mesh = meshFilter->ownMesh();
    // The mesh needs one entry per vertex, all alike here; keeping the vector as a member lets
    // repeated updates reuse its memory.
    colors_.assign(mesh->vertexCount(), color);
    mesh->SetColors(colors_);
}

void MeshColorModifier::SetColor(Color newColor) {
    color = newColor;
    UpdateMeshColors();
}

KOVA_TYPE(IndicatorFollowForwardTransform, Component) { KOVA_FIELDS(meshRenderer); }

// Sent every frame so that the direction keeps up as the object turns.
void IndicatorFollowForwardTransform::Tick() { meshRenderer->material()->SetVector("_HoloDirection", {-forward(), 0}); }

}  // namespace kova
