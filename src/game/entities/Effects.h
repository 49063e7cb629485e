#pragma once

#include "engine/scene/Pool.h"

namespace kova {

/// Spawns an effect that designers may have left out; without a template it gives none. Effects come and go in
/// every fight, so each template gets a pool the first time, and a finished effect waits there for the next.
inline Ref<SceneObject> SpawnEffect(const Ref<SceneObject>& effect, Vec3 position, std::optional<Quat> rotation = {}) {
    if (!effect) return nullptr;
    Pool::Create(effect);
    return Pool::Spawn(effect, position, rotation);
}

}  // namespace kova
