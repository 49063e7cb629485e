#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Gives templates a pool for the length of the scene. The pools start empty and grow to what the scene needs.
class PoolList : public Component {
public:
    static void Describe(TypeBuilder<PoolList>& type);

    std::vector<Ref<SceneObject>> templates;
    std::vector<std::string> folders;  ///< Every template in these, and below them.

    void OnCreate() override;
};

}  // namespace kova
