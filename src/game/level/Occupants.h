#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;

/// The entities inside a zone, each with the collider by which it came in.
class Occupants {
public:
    struct Occupant {
        Ref<Entity> entity;
        Ref<Collider> collider;
    };

    bool isEmpty() const { return occupants_.empty(); }
    auto begin() const { return occupants_.begin(); }
    auto end() const { return occupants_.end(); }

    void Add(Entity& entity, Collider& collider);  ///< One that is in already keeps its first collider.
    void Remove(const Entity& entity);
    /// Whoever dies, vanishes or loses its collider inside a zone never reports an exit: call this every frame.
    void DropVanished();

private:
    std::vector<Occupant> occupants_;
};

}  // namespace kova
