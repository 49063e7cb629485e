#pragma once

#include "engine/scene/Templates.h"

namespace kova {

/// Reuses the instances of templates. Pools last for one scene.
/// A reused instance keeps its fields and subscriptions: it gets `OnActivated` again, and nothing else.
class Pool {
public:
    /// Gives a template a pool with `count` instances waiting. Does nothing when it has one.
    static void Create(const Ref<SceneObject>& original, int count = 0);

    /// A waiting instance, or a new one. A template without a pool always gives a new one.
    /// Without a position it stands at its parent's origin.
    static Ref<SceneObject> Spawn(const Ref<SceneObject>& original, const Placement& placement = {});

    template <std::derived_from<Component> T>
    static Ref<T> Spawn(const Ref<T>& original, const Placement& placement = {}) {
        return CounterpartOf(*original, *Spawn(original->object(), placement)).template As<T>();
    }

    template <class T>
    static Ref<T> Spawn(const Ref<T>& original, Vec3 position, std::optional<Quat> rotation = {}) {
        return Spawn(original, Placement{{}, position, rotation});
    }

    /// Deactivates an object and takes it out of its parent. One that came from no pool is then destroyed.
    /// Recycling twice, or recycling none, does nothing.
    static void Recycle(const Ref<SceneObject>& instance);
    /// Recycles every instance of the template's pool that is in use.
    static void RecycleAll(const Ref<SceneObject>& original);

    static int CountWaiting(const Ref<SceneObject>& original);

private:
    friend class Scenes;

    static SceneObject& Grow(const SceneObject& original);
    static void Clear();
};

}  // namespace kova
