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

/// A train that runs along its track on a timetable. Each round of `interval` seconds is quiet at first; then its lamps
/// warn for `warning` seconds, and the train runs from the object's origin `length` units along +Z at `speed`, shown
/// only while it runs. The round is set by the scaled clock alone, so two tracks keep the order their `ahead`s give
/// them.
class TrainTimetable : public Component {
public:
    static void Describe(TypeBuilder<TrainTimetable>& type);

    Ref<SceneObject> train;  ///< Its nose leads along +Z.
    float length = 40;
    float speed = 14;
    float interval = 9;
    float warning = 2.5f;
    float ahead = 0;                           ///< How far into its round the timetable starts, in seconds.
    std::vector<Ref<SceneObject>> lamps;       ///< Shown while a train is due or passing.
    std::vector<Ref<SceneObject>> clearLamps;  ///< Shown while the track is clear.

    float runDuration() const { return speed > 0 ? length / speed : 0; }
    /// Seconds into the current round.
    float roundTime() const;
    bool isWarning() const { return roundTime() >= interval - runDuration() - warning; }

protected:
    void OnActivated() override { Show(); }
    void Tick() override;

private:
    void Show();

    float elapsed_ = 0;
};

// These only mark objects.
class TrainAssembler : public Component {};
class LavaTrackSegment : public Component {};

}  // namespace kova
