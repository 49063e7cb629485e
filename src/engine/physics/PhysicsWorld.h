#pragma once

#include "engine/physics/Dynamics.h"
#include "engine/physics/Zones.h"

namespace kova::physics {

/// Queries, triggers and the mover work on the index alone; only dynamic bodies need the solver.
struct PhysicsWorld {
    static PhysicsWorld& Get() { return *instance; }

    /// The index, caught up with the scene.
    static const ColliderIndex& FreshIndex() {
        instance->index.Refresh();
        return instance->index;
    }

    ColliderIndex index;
    Zones zones;
    Dynamics dynamics;

    static AppState<PhysicsWorld> instance;
};

}  // namespace kova::physics
