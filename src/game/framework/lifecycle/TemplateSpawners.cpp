#include "game/framework/lifecycle/TemplateSpawners.h"

#include "engine/scene/Pool.h"

namespace kova {

KOVA_TYPE(SpawnObjectOnActivated, Component) {
    type.Field("template", &SpawnObjectOnActivated::objectTemplate);
    KOVA_FIELDS(parent);
}

void SpawnObjectOnActivated::OnActivated() {
    const Ref<SceneObject> spawned = Pool::Spawn(objectTemplate, position(), rotation());
    spawned->SetLocalScale(object().localScale());
    if (!parent) return;

    spawned->SetParent(parent);
    spawned->SetPosition(parent->position());
}

KOVA_TYPE(TemplateSpawner, Component) {
    type.Field("template", &TemplateSpawner::objectTemplate);
    KOVA_FIELDS(createObjectPool, initialPoolSize);
    KOVA_METHODS(Initialize, Spawn);
}

void TemplateSpawner::Initialize() {
    isInitialized_ = true;
    if (createObjectPool) Pool::Create(objectTemplate, initialPoolSize);
}

void TemplateSpawner::Spawn() {
    if (!isInitialized_) Initialize();
    Pool::Spawn(objectTemplate, position(), rotation());
}

KOVA_PLAIN_TYPE(TemplateSpawnerWait, TemplateSpawner);

Routine TemplateSpawnerWait::WaitForSpawn() {
    co_await Seconds(1);
    TemplateSpawner::Spawn();
}

KOVA_TYPE(TemplateReplacement, Component) {
    KOVA_FIELDS(objToBeReplaced, templateToPlace, ObjParent);
    KOVA_METHODS(ReplaeObject);
}

void TemplateReplacement::ReplaeObject() {
    for (const auto& replaced : objToBeReplaced) {
        TemplateCreationHelper::InstantiateAt(templateToPlace, ObjParent, replaced->position(), replaced->rotation());
    }
}

Ref<SceneObject> TemplateCreationHelper::InstantiateAt(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                                                       Vec3 position, Quat rotation) {
    if (!parent) return Instantiate(original, position, rotation);
    return Instantiate(original,
                       Placement{parent, parent->PointToLocal(position), Inverse(parent->rotation()) * rotation});
}

}  // namespace kova
