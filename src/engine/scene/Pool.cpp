/*
 * Keeps, for each template id, a list of all instances and a list of those waiting for reuse.
 * Spawn takes a waiting instance or grows the pool, places it and activates it; Recycle
 * deactivates it, detaches it and puts it back. The isRecycled_ flag marks an instance as not in
 * use, and guards against entering it twice.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/World.h"

namespace kova {
namespace {

struct Instances {
    std::vector<Ref<SceneObject>> all;
    std::vector<Ref<SceneObject>> waiting;
};

AppState<std::map<ObjectId, Instances>> pools;

Instances* FindPool(ObjectId original) {
    const auto found = pools->find(original);
    return found == pools->end() ? nullptr : &found->second;
}

// Takes the most recently recycled one first, and drops handles whose object is gone or about to
// go.
Ref<SceneObject> TakeWaiting(Instances& pool) {
    while (!pool.waiting.empty()) {
        const Ref<SceneObject> instance = pool.waiting.back();
        pool.waiting.pop_back();
        if (instance && !instance->isDoomed()) return instance;
    }
    return nullptr;
}

}  // namespace

void Pool::Create(const Ref<SceneObject>& original, int count) {
    if (!original || FindPool(original.id())) return;
    // The entry must exist before Grow runs, because Grow looks it up and uses it unchecked.
    Instances& pool = (*pools)[original.id()];
    for (int i = 0; i < count; ++i) pool.waiting.emplace_back(Grow(*original));
}

SceneObject& Pool::Grow(const SceneObject& original) {
    SceneObject& instance = World::Get().Clone(original, {});
    instance.isActive_ = false;
    instance.isRecycled_ = true;
    instance.pool_ = original.objectId();
    // Instances that were destroyed rather than recycled leave empty handles; drop them before the list grows.
    std::vector<Ref<SceneObject>>& all = FindPool(original.objectId())->all;
    // Cleans up only when the next append would reallocate: with 8 of 8 slots used and 3 handles
    // empty, 5 remain and the memory is kept.
    if (all.size() == all.capacity()) std::erase_if(all, [](const Ref<SceneObject>& each) { return !each; });
    all.emplace_back(instance);
    return instance;
}

Ref<SceneObject> Pool::Spawn(const Ref<SceneObject>& original, const Placement& placement) {
    const Vec3 position = placement.position.value_or(kZero);
    const Quat rotation = placement.rotation.value_or(original->localRotation());
    Instances* pool = FindPool(original.id());
    if (!pool) return Instantiate(original, {placement.parent, position, rotation});

    Ref<SceneObject> instance = TakeWaiting(*pool);
    if (!instance) instance = Grow(*original);
    // Cleared before SetActive, or a handler that recycles the object while it is being activated
    // would be ignored. Parent and pose are also set first, so activation finds the object in
    // place.
    instance->isRecycled_ = false;
    instance->SetParent(placement.parent, KeepPose::Local);
    instance->SetLocalPosition(position);
    instance->SetLocalRotation(rotation);
    instance->SetActive(true);
    return instance;
}

void Pool::Recycle(const Ref<SceneObject>& handle) {
    // The handle may be a field that the object's own handlers clear.
    SceneObject* instance = handle.get();
    // The exchange sets the flag and tests it in one step, so a repeated or nested call stops
    // here.
    if (!instance || instance->isTemplate() || std::exchange(instance->isRecycled_, true)) return;

    instance->SetActive(false);
    if (instance->parent()) {
        // The local scale is put back after detaching, so that a parent's scale can't build up
        // over many reuses.
        const Vec3 scale = instance->localScale();
        instance->SetParent(nullptr);
        instance->SetLocalScale(scale);
    }

    if (Instances* pool = FindPool(instance->pool_)) {
        pool->waiting.emplace_back(instance);
    } else {
        instance->Destroy();
    }
}

void Pool::RecycleAll(const Ref<SceneObject>& original) {
    Instances* pool = FindPool(original.id());
    // The count is taken once, so instances added by handlers during the loop are not recycled.
    // Waiting ones are in this list too, but Recycle turns them away.
    for (std::size_t i = 0, count = pool ? pool->all.size() : 0; i < count; ++i) Recycle(pool->all[i]);
}

int Pool::CountWaiting(const Ref<SceneObject>& original) {
    const Instances* pool = FindPool(original.id());
    // Handles emptied by destruction are subtracted: 5 entries with 2 empty count as 3.
    return pool ? int(pool->waiting.size() - std::ranges::count(pool->waiting, nullptr)) : 0;
}

void Pool::Clear() { pools->clear(); }

}  // namespace kova
