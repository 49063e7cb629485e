#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace kova {

/// The one panel of its class: the cached one, else the scene's, else a new one, which goes with the scene.
template <class Panel>
Ref<Panel> FindOrInstantiate(Ref<Panel>& cached, std::string_view templatePath) {
    if (!cached) cached = Scenes::Find<Panel>();
    if (!cached) cached = Instantiate(LoadTemplate<Panel>(templatePath));
    return cached;
}

}  // namespace kova
