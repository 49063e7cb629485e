/*
 * Manages a renderer's materials and its place in the list that `Graphics` keeps. Materials stay
 * shared until writable ones are asked for; `MakeOwn` then swaps in clones marked with this
 * renderer's id.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Prefetch.h"
#include "engine/render/Graphics.h"

namespace kova {

KOVA_TYPE(Renderer, Component) {
    KOVA_FIELDS(material_, overlays_, sortingOrder);
    KOVA_METHODS(SetMaterial);
}

Asset<Material> Renderer::material() {
    MakeOwn(material_);
    return material_;
}

MaterialList Renderer::materials() {
    MakeOwn(material_);
    for (Asset<Material>& overlay : overlays_) MakeOwn(overlay);
    return {&material_, overlays_};
}

std::vector<Asset<Material>> Renderer::sharedMaterials() const {
    std::vector<Asset<Material>> all = overlays_;
    // An unset first material is left out, so the overlays then start at index 0, whereas in
    // `materials()` they start at 1.
    if (material_) all.insert(all.begin(), material_);
    return all;
}

void Renderer::SetMaterial(Asset<Material> material) { material_ = std::move(material); }

void Renderer::SetMaterials(std::vector<Asset<Material>> materials) {
    material_ = materials.empty() ? nullptr : materials.front();
    // Skips the first material if there is one; for an empty list the offset is 0 and the range
    // stays empty.
    overlays_.assign(materials.begin() + !materials.empty(), materials.end());
}

Renderer::~Renderer() { Graphics::NoteLeft(*this); }

void Renderer::OnActivated() { Graphics::Add(*this); }

void Renderer::OnDeactivated() {
    // Must happen here, since `Graphics::Update` sets no visibility on a renderer that is not
    // live.
    SetVisible(false);
    Graphics::NoteLeft(*this);
}

void Renderer::FetchAhead() const { Prefetch(&object(), SceneObject::kFrameBytes); }

const Material& Renderer::plainMaterial() const {
    static const Material plain({.shading = Shading::Unlit, .blending = Blending::Alpha, .isTwoSided = true});
    return plain;
}

void Renderer::SetVisible(bool visible) {
    if (isVisible_ == visible) return;
    isVisible_ = visible;
    if (Get<Renderer>().get() != this) return;

    if (visible) {
        object().Notify("OnBecameVisible", &Component::OnBecameVisible);
    } else {
        object().Notify("OnBecameInvisible", &Component::OnBecameInvisible);
    }
}

void Renderer::MakeOwn(Asset<Material>& material) const {
    // Another renderer's copy carries a different id, so it is cloned too. With no material the
    // plain look is cloned, which keeps the shared static one unwritten.
    if (material && material->owner_ == objectId()) return;
    material = (material ? *material : plainMaterial()).Clone();
    material->owner_ = objectId();
}

}  // namespace kova
