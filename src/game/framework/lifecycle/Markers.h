// Components without behaviour, which only mark an object for whoever looks for them.
#pragma once

#include "engine/scene/Component.h"

namespace kova {

class TemplateInstanceSpawner : public Component {};
class CommonOnScreenControl : public Component {};
class CurvedLinePoint : public Component {};
class CurvedLineRenderer : public Component {};

/// Names the object that an effect's particles are drawn to.
class ParticleAttractor : public Component {
public:
    static void Describe(TypeBuilder<ParticleAttractor>& type);

    Ref<SceneObject> target;
};

}  // namespace kova
