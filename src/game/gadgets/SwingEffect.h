#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// The streak that a throw leaves on the thrower. It rides on him, so one that was showing when he was switched off
/// would come back with him: `ClearLeftover` sees to that.
class SwingEffect {
public:
    void Show(Ref<SceneObject> effectTemplate, Ref<SceneObject> thrower, Vec3 offset);
    void ClearLeftover(Component& host) const;

private:
    Ref<SceneObject> instance_;
};

}  // namespace kova
