// A template is an inert tree of objects that content has made. Its fields can be read and its methods called.
// In content, a reference that starts with a slash names one: `hitEffect: /Effects/Spark`.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace kova {

/// None, silently, when there is no such template.
Ref<SceneObject> LoadTemplate(std::string_view path);

/// The `T` on a template's root.
template <class T>
Ref<T> LoadTemplate(std::string_view path) {
    const Ref<SceneObject> root = LoadTemplate(path);
    return root ? root->Get<T>() : nullptr;
}

/// Every template in a folder and below it, sorted by path.
std::vector<Ref<SceneObject>> LoadTemplates(std::string_view folder);

/// Makes a tree that code built into a template. Keep it inactive while building it, so that nothing in it runs.
/// With a path, `LoadTemplate` finds it too.
void MakeTemplate(Ref<SceneObject> root, std::string_view path = "");

/// Where a new instance goes. With a parent the pose is local; what is left out is the original's.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Clones a template or a live object, under the same name: designer fields are copied, references within the tree
/// lead to the copies, and working state is fresh. `OnCreate` and `OnActivated` run inside this call.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement = {});

/// The component on `instance` that stands where `original` stands on its own object.
Ref<Component> CounterpartOf(const Component& original, const SceneObject& instance);

/// Clones a component's whole object, and gives the copy of that component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return CounterpartOf(*original, *Instantiate(original->object(), placement)).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, std::optional<Quat> rotation = {}) {
    return Instantiate(original, Placement{{}, position, rotation});
}

}  // namespace kova
