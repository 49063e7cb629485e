#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Renderer;

/// A sheet of fog that thins out as the camera comes down to it.
class FakeFogPlane : public Component {
public:
    static void Describe(TypeBuilder<FakeFogPlane>& type);

    Ref<Renderer> planeRenderer;
    Color planeColor;
    float fadeDistanceMin = 0;  ///< The camera's height above it at which it is gone.
    float fadeDistanceMax = 10;

protected:
    void OnFirstFrame() override;
    void LateTick() override;

private:
    Ref<SceneObject> targetCamera_;
};

/// Goes along under whichever hero the player steers, so that a glow on it keeps him in sight in a dark level.
class HeroGlow : public Component {
protected:
    void LateTick() override;
};

/// A zone behind some scenery, which turns see-through while a hero is in it.
class ObjectFadeInOutScript : public Component {
public:
    static void Describe(TypeBuilder<ObjectFadeInOutScript>& type);

    std::vector<Ref<SceneObject>> objects;
    float fadeRate = 2;
    float minAlpha = 0.2f;

protected:
    void OnZoneEnter(Collider& other) override { FadeFor(other, minAlpha); }
    void OnZoneExit(Collider& other) override { FadeFor(other, 1); }

private:
    void FadeFor(const Collider& other, float alpha);
    Routine Fade(float alpha);
    bool StepTowards(float alpha);

    RoutineHandle fade_;
};

}  // namespace kova
