#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;

/// Damages every entity in a sphere and throws it outwards along the ground, whatever its side.
/// An entity with several colliders is pushed once for each.
struct Blast {
    Vec3 center;
    float radius = 0;
    LayerMask layers;
    int damage = 0;
    float force = 0;
    Ref<Entity> attacker;  ///< Spared.

    void Detonate() const;
};

/// If a freshly spawned effect is an explosion, makes `owner` answer for its damage.
void CreditExplosion(Ref<SceneObject> effect, Ref<Entity> owner);

}  // namespace kova
