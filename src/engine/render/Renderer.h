#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace kova {

class DrawList;

/// A renderer's materials in their order, the first and then the overlays, read in place: no list is made.
class MaterialList {
public:
    class Iterator {
    public:
        const Asset<Material>& operator*() const { return (*list_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        friend class MaterialList;
        Iterator(const MaterialList* list, std::size_t index) : list_(list), index_(index) {}

        const MaterialList* list_;
        std::size_t index_;
    };

    MaterialList(const Asset<Material>* first, std::span<const Asset<Material>> rest) : first_(first), rest_(rest) {}
    /// A plain list, such as materials kept apart from any renderer.
    MaterialList(const std::vector<Asset<Material>>& all) : rest_(all) {}

    std::size_t size() const { return (first_ ? 1 : 0) + rest_.size(); }
    bool empty() const { return size() == 0; }
    const Asset<Material>& operator[](std::size_t index) const {
        return !first_ ? rest_[index] : index == 0 ? *first_ : rest_[index - 1];
    }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    std::vector<Asset<Material>> ToVector() const {
        std::vector<Asset<Material>> all;
        all.reserve(size());
        for (const Asset<Material>& material : *this) all.push_back(material);
        return all;
    }

private:
    const Asset<Material>* first_ = nullptr;
    std::span<const Asset<Material>> rest_;
};

/// Something that cameras draw while it is enabled and active. The first renderer on an object is the one whose
/// `OnBecameVisible` and `OnBecameInvisible` the object's components hear.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    ~Renderer() override;

    /// Among see-through things a higher order is drawn later, whatever their distance.
    int sortingOrder = 0;

    /// Whether its bounds were in a camera's view at the end of the last frame. Needs no window.
    bool isVisible() const { return isVisible_; }
    /// In world space, as of now.
    virtual Bounds bounds() const = 0;

    /// Its own copies, made on first use, so that writing to them changes no other renderer. Never none or empty.
    /// The list stays good until the renderer's materials are replaced.
    Asset<Material> material();
    MaterialList materials();
    /// What it shows, without making a copy; none or empty while it has its class's plain look.
    Asset<Material> sharedMaterial() const { return material_; }
    std::vector<Asset<Material>> sharedMaterials() const;
    /// Replaces the first material, or all of them. They stay shared until `material()` is asked for.
    void SetMaterial(Asset<Material> material);
    void SetMaterials(std::vector<Asset<Material>> materials);

    /// Runs once a frame after every `LateTick`, seen or not.
    virtual void Animate() {}
    /// Asks for what `Animate` and `bounds` will read, some turns before the renderer's own, once the renderer's first
    /// lines have come: by default its object's pose.
    virtual void FetchAhead() const;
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

    // These two lie beside `sortingOrder`, on the component's first line, which the pass over renderers reads anyway.
    bool isVisible_ = false;
    bool isListed_ = false;  ///< `Graphics` has it, and hears when it stops being live.
    Asset<Material> material_;
    std::vector<Asset<Material>> overlays_;  ///< The materials after the first; a mesh is drawn once more with each.
};

}  // namespace kova
