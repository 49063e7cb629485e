#pragma once

#include "engine/scene/Pool.h"

namespace kova {

/// Spawns an effect that designers may have left out; without a template it gives none.
inline Ref<SceneObject> SpawnEffect(const Ref<SceneObject>& effect, Vec3 position, std::optional<Quat> rotation = {}) {
    return effect ? Pool::Spawn(effect, position, rotation) : nullptr;
}

}  // namespace kova
