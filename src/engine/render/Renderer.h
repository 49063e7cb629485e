#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace kova {

class DrawList;

/// Something that cameras draw while it is enabled and active. The first renderer on an object is the one whose
/// `OnBecameVisible` and `OnBecameInvisible` the object's components hear.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// Among see-through things a higher order is drawn later, whatever their distance.
    int sortingOrder = 0;

    /// Whether its bounds were in a camera's view at the end of the last frame. Needs no window.
    bool isVisible() const { return isVisible_; }
    /// In world space, as of now.
    virtual Bounds bounds() const = 0;

    /// Its own copies, made on first use, so that writing to them changes no other renderer. Never none or empty.
    Asset<Material> material();
    std::vector<Asset<Material>> materials();
    /// What it shows, without making a copy; none or empty while it has its class's plain look.
    Asset<Material> sharedMaterial() const { return material_; }
    std::vector<Asset<Material>> sharedMaterials() const;
    /// Replaces the first material, or all of them. They stay shared until `material()` is asked for.
    void SetMaterial(Asset<Material> material);
    void SetMaterials(std::vector<Asset<Material>> materials);

    /// Runs once a frame after every `LateTick`, seen or not.
    virtual void Animate() {}
    /// Adds its triangles for one camera. Must not change the game: a run is the same whether it is drawn or not.
    virtual void Draw(DrawList& list) const = 0;

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    /// The look it has without a material: by default unlit, blended and two-sided.
    virtual const Material& plainMaterial() const;
    const Material& shownMaterial() const { return material_ ? *material_ : plainMaterial(); }
    const std::vector<Asset<Material>>& overlays() const { return overlays_; }

private:
    friend class Graphics;

    void SetVisible(bool visible);
    void MakeOwn(Asset<Material>& material) const;

    Asset<Material> material_;
    std::vector<Asset<Material>> overlays_;  ///< The materials after the first; a mesh is drawn once more with each.
    bool isVisible_ = false;
    bool isListed_ = false;  ///< `Graphics` has it; it notices by itself when the renderer is no longer live.
};

}  // namespace kova
