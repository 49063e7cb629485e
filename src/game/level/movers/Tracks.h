#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Makes a few pieces look like an endless spiral: they turn and climb, and come back in at the bottom.
class SpiralRailwayScroller : public Component {
public:
    static void Describe(TypeBuilder<SpiralRailwayScroller>& type);

    std::vector<Ref<SceneObject>> segments;
    float scrollAmount = 0;
    float segmentOffsetY = 0;
    float segmentRotationAmount = 1;  ///< For each unit of scroll, as is the next.
    float segementVerticalMovement = 1;
    float scrollSpeed = 0;

protected:
    void Tick() override;
};

/// Makes a few pieces look like an endless line, by keeping them round a target.
class InfiniteRailwayScroller : public Component {
public:
    static void Describe(TypeBuilder<InfiniteRailwayScroller>& type);

    Ref<SceneObject> followTarget;
    float scrollAmount = 0;
    float scrollSpeed = 0;
    Ref<SceneObject> segmentContainer;  ///< The line runs along its Z axis.
    std::vector<Ref<SceneObject>> segments;
    float segmentLength = 0;
    float segmentMovement = 0;     ///< For each unit of scroll.
    float parallaxMultiplier = 0;  ///< The share of the target's movement that the pieces follow.

protected:
    void Tick() override;
};

/// Sends a train of containers along a track, again and again.
class LavaTrackController : public Component {
public:
    static void Describe(TypeBuilder<LavaTrackController>& type);

    Ref<SceneObject> lavaContainerGroup;
    Ref<SceneObject> trackSegmentGroup;  ///< Its children are the track's points.
    Ref<SceneObject> lavaContainerTemplate;
    float lavaContainerSpeed = 10;
    float lavaContainerLookAhead = 0.1f;
    float lavaContainerSpawnInterval = 5;  ///< In units of track.
    int maxLavaContainerCount = 5;

protected:
    void OnFirstFrame() override { Start(SpawnLavaContainers()); }

private:
    Routine SpawnLavaContainers();
};

// These only mark objects.
class TrainAssembler : public Component {};
class LavaTrackSegment : public Component {};

}  // namespace kova
