#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Adopts other objects before its first frame.
class SetChildrenOnStart : public Component {
public:
    static void Describe(TypeBuilder<SetChildrenOnStart>& type);

    std::vector<Ref<SceneObject>> children;
    bool worldPositionStays = true;

private:
    void OnFirstFrame() override;
};

/// Moves under another object at every activation, keeping its world pose.
class SetParentOnActivated : public Component {
public:
    static void Describe(TypeBuilder<SetParentOnActivated>& type);

    Ref<SceneObject> parent;

private:
    void OnActivated() override { object().SetParent(parent); }
};

/// Takes a place among its siblings before its first frame, and a new parent and local pose if asked.
class SetSiblingIndexOnStart : public Component {
public:
    static void Describe(TypeBuilder<SetSiblingIndexOnStart>& type);

    bool setParent = false;
    Ref<SceneObject> parent;
    int siblingIndex = 0;
    bool worldPositionStays = true;
    bool resetLocalPosition = false;
    Vec3 newLocalPosition;
    bool resetLocalRotation = false;
    Vec3 newLocalAngles;
    bool resetLocalScale = false;
    Vec3 newLocalScale = kOne;

private:
    void OnFirstFrame() override;
};

/// An effect that stays where it was set off while its parent moves on, and afterwards goes home and switches off.
class EffectTransformBinding : public Component {
public:
    static void Describe(TypeBuilder<EffectTransformBinding>& type);

    float duration = 0;
    bool detachParentOnActivated = false;

private:
    void OnActivated() override;
    void Tick() override;

    Ref<SceneObject> parent_;
    Vec3 originalPosition_;
    Quat originalRotation_;
    Vec3 originalScale_;
    float elapsed_ = 0;
};

}  // namespace kova
