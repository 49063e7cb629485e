#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// A volume that becomes the respawn point of every character who walks through it, even on the way back.
class Checkpoint : public Component {
public:
    static void Describe(TypeBuilder<Checkpoint>& type);

    Ref<SceneObject> spawnPoint;

protected:
    void OnZoneEnter(Collider& other) override;
};

}  // namespace kova
