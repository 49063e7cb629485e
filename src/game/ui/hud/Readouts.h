#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ReactionList.h"

namespace kova {

// Small pieces that a designer places to show something of the level on a canvas.

class Canvas;
class Entity;
class Label;
class PlayerSpawner;
class Polyline;

/// Passes an entity's health on, in whichever forms content has wired.
class EntityHPDisplay : public Component {
public:
    static void Describe(TypeBuilder<EntityHPDisplay>& type);

    Ref<Entity> entity;
    ReactionList<float> onHpValueUpdated;
    ReactionList<float> onHpPercentValueUpdated;  ///< 0..100.
    ReactionList<float> onHpRangeValueUpdated;    ///< 0..1.
    std::string hpStringFormat = "{0}";
    ReactionList<std::string> onHpTextUpdated;
    std::string hpPercentStringFormat = "{0}%";
    ReactionList<std::string> onHpPercentTextUpdated;

    void OnFirstFrame() override;

private:
    void Report(int hp);
};

/// Shows how far the player is from a target, as a number and as a colour.
class PlayerTargetDistanceMarker : public Component {
public:
    static void Describe(TypeBuilder<PlayerTargetDistanceMarker>& type);

    using MarkerDisplayEvent = ReactionList<Color>;

    Ref<SceneObject> target;
    Ref<SceneObject> player;  ///< Left out, it is the character of `playerSpawner`.
    Ref<PlayerSpawner> playerSpawner;
    float distanceUnitMultiplier = 0.5f;
    Ref<Label> distanceText;
    std::string distanceStringFormat = "{0}";
    float distanceRangeMin = 0;
    float distanceRangeMax = 10;
    std::vector<Color> distanceRangeColorMap;  ///< A gradient, spread evenly over that range.
    MarkerDisplayEvent onDistanceRangeColorUpdated;

    float displayDistance() const { return displayDistance_; }
    void SetDisplayDistance(float distance);

    void OnFirstFrame() override;

private:
    void Tick() override;

    float displayDistance_ = 0;
};

/// Draws routes of the level as lines on a canvas.
class UILinePathRenderer : public Component {
public:
    static void Describe(TypeBuilder<UILinePathRenderer>& type);

    struct LinePath {
        static void Describe(TypeBuilder<LinePath>& type);

        Ref<SceneObject> pointsGroup;  ///< The line runs through its children.
    };

    /// The world's axes that become the canvas's X and Y.
    enum class Plane { XY, XZ, ZY };

    std::vector<LinePath> pathsList;
    Ref<Polyline> lineRendererTemplate;
    Ref<SceneObject> lineRendererContainer;
    Plane pathPlane = Plane::XY;

    const std::vector<Ref<Polyline>>& lineRenderers() const { return lineRenderers_; }

    void OnFirstFrame() override;

private:
    Vec2 Flatten(Vec3 point) const;

    std::vector<Ref<Polyline>> lineRenderers_;
};

class AssignWorldCanvasMainCamera : public Component {
public:
    static void Describe(TypeBuilder<AssignWorldCanvasMainCamera>& type);

    Ref<Canvas> canvas;

    void OnFirstFrame() override;
};

}  // namespace kova
