/*
 * Keeps templates in a map from path to root object, filled on first use from the pack or directly
 * by `MakeTemplate`. A path that failed to load stays in the map as null, so later calls give null
 * without trying again. Making an instance takes two steps in the world: a clone that still
 * sleeps, then a refresh that wakes it.
 */
#include "engine/scene/Templates.h"

#include <set>

#include "engine/io/Resources.h"
#include "engine/scene/World.h"

namespace kova {
namespace {

AppState<std::map<std::string, Ref<SceneObject>, std::less<>>> templates;

}  // namespace

Ref<SceneObject> LoadTemplate(std::string_view path) {
    if (const auto known = templates->find(path); known != templates->end()) return known->second;
    if (!Resources::HasEntry(path, Pack::kTemplate)) return nullptr;

    // Findable before its fields are read, because what it refers to may refer back to it.
    Ref<SceneObject>& root = (*templates)[std::string(path)];
    try {
        World& world = World::Get();
        const Value objects = Value::Decode(*Resources::ReadEntry(path, Pack::kTemplate));
        world.Build(objects, world.templateShelf(), [&](SceneObject& made) { root = made; });
    } catch (const std::exception& error) {
        Log::Error("Cannot load the template {}: {}", path, error.what());
        root = nullptr;
    }
    return root;
}

std::vector<Ref<SceneObject>> LoadTemplates(std::string_view folder) {
    const std::vector<std::string> packed = Resources::List(folder);
    std::set<std::string> paths(packed.begin(), packed.end());
    for (const auto& [path, root] : *templates) {
        // The added slash keeps `Effects` from matching `EffectsOld/Spark`.
        if (path.starts_with(std::string(folder) + "/")) paths.insert(path);
    }

    std::vector<Ref<SceneObject>> roots;
    for (const std::string& path : paths) {
        if (const Ref<SceneObject> root = LoadTemplate(path)) roots.push_back(root);
    }
    return roots;
}

void MakeTemplate(Ref<SceneObject> root, std::string_view path) {
    World::Get().Shelve(*root);
    if (!path.empty()) (*templates)[std::string(path)] = root;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement) {
    World& world = World::Get();
    SceneObject& copy = world.Clone(*original, placement);
    // Does nothing while a scene is being built, so no handler of the copy runs before the build
    // has ended.
    world.Refresh(copy);
    return copy;
}

Ref<Component> CounterpartOf(const Component& original, const SceneObject& instance) {
    const auto& siblings = original.object().components();
    const std::size_t index = std::ranges::find(siblings, &original, &HeldComponent::get) - siblings.begin();
    const auto& copies = instance.components();
    // Cloning attaches components in the original's order, so the same index is the counterpart
    // unless a list has changed. If the original is third and the instance now holds two, index 2
    // is out of range and the search by class below takes over.
    if (index < copies.size() && &copies[index]->typeInfo() == &original.typeInfo()) return copies[index].get();

    // A reused instance may have lost a component since it was made.
    const auto sameClass =
        std::ranges::find(copies, &original.typeInfo(), [](const auto& copy) { return &copy->typeInfo(); });
    return sameClass == copies.end() ? nullptr : sameClass->get();
}

}  // namespace kova
