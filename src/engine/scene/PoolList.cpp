/*
 * Creates empty pools for the listed templates and those in the listed folders; one named twice
 * keeps its first pool.
 */
#include "engine/scene/PoolList.h"

#include "engine/scene/Pool.h"

namespace kova {

KOVA_TYPE(PoolList, Component) { KOVA_FIELDS(templates, folders); }

void PoolList::OnCreate() {
    for (const Ref<SceneObject>& original : templates) Pool::Create(original);
    for (const std::string& folder : folders) {
        for (const Ref<SceneObject>& original : LoadTemplates(folder)) Pool::Create(original);
    }
}

}  // namespace kova
