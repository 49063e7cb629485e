#pragma once

#include "engine/scene/Templates.h"

namespace kova {

/// Spawns a template with its own pose and scale, at every activation.
class SpawnObjectOnActivated : public Component {
public:
    static void Describe(TypeBuilder<SpawnObjectOnActivated>& type);

    Ref<SceneObject> objectTemplate;  ///< In content: `template`.
    Ref<SceneObject> parent;          ///< When set, the new object goes under it and to its position.

private:
    void OnActivated() override;
};

/// Spawns a template where it stands, when asked.
class TemplateSpawner : public Component {
public:
    static void Describe(TypeBuilder<TemplateSpawner>& type);

    Ref<SceneObject> objectTemplate;  ///< In content: `template`.
    bool createObjectPool = true;
    int initialPoolSize = 0;

    void Initialize();  ///< The first spawn does this by itself.
    virtual void Spawn();

private:
    bool isInitialized_ = false;
};

/// Spawns a second after each request.
class TemplateSpawnerWait : public TemplateSpawner {
public:
    void Spawn() override { Start(WaitForSpawn()); }
    Routine WaitForSpawn();
};

/// Puts an instance of a template on top of each of some objects, which stay.
class TemplateReplacement : public Component {
public:
    static void Describe(TypeBuilder<TemplateReplacement>& type);

    std::vector<Ref<SceneObject>> objToBeReplaced;
    Ref<SceneObject> templateToPlace;
    Ref<SceneObject> ObjParent;

    void ReplaeObject();
};

class TemplateCreationHelper {
public:
    /// A new instance under `parent`, at a pose given in world space.
    static Ref<SceneObject> InstantiateAt(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                                          Vec3 position, Quat rotation);

    /// Adds instances or destroys the last ones until the list is as long as required.
    template <class T>
    static void FillElementsList(const Ref<T>& elementTemplate, std::vector<Ref<T>>& elementsList, int requiredAmount,
                                 const Ref<SceneObject>& elementsParent) {
        while (std::ssize(elementsList) < requiredAmount) {
            elementsList.emplace_back(Instantiate(elementTemplate))->object().SetParent(elementsParent);
        }
        while (std::ssize(elementsList) > std::max(requiredAmount, 0)) {
            elementsList.back()->object().Destroy();
            elementsList.pop_back();
        }
    }
};

}  // namespace kova
