/*
 * Keeps scrolling scenery, lava containers and trains moving along their tracks. The two scrollers
 * recompute each piece's place every frame from one running scroll amount, wrapping it so that a
 * few pieces cover an endless track. The lava controller reads its path once and then leaves each
 * container to a looping tween. The timetable derives lamps and train alike from its elapsed time,
 * so nothing has to be kept in step between frames.
 */
#include "game/level/movers/Tracks.h"

#include <cmath>

#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "game/framework/helpers/MathHelper.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(SpiralRailwayScroller, Component) {
    KOVA_FIELDS(segments, scrollAmount, segmentOffsetY, segmentRotationAmount, segementVerticalMovement, scrollSpeed);
}

void SpiralRailwayScroller::Tick() {
    scrollAmount += scrollSpeed * Time::delta();

    // Half the height of the whole stack: 4 pieces spaced 3 apart give 6, so heights wrap within a
    // span of 12. The span equals the stack, so a wrapped piece lands one spacing from its
    // neighbour.
    const float reach = segmentOffsetY * float(segments.size()) / 2;
    float height = scrollAmount * segementVerticalMovement;
    for (const Ref<SceneObject>& segment : segments) {
        segment->SetLocalEulerAngles(kUp * (scrollAmount * segmentRotationAmount));
        segment->SetLocalPosition(kUp * MathHelper::Wrap(height, -reach, reach));
        height += segmentOffsetY;
    }
}

KOVA_TYPE(InfiniteRailwayScroller, Component) {
    KOVA_FIELDS(followTarget, scrollAmount, scrollSpeed, segmentContainer, segments, segmentLength, segmentMovement,
                parallaxMultiplier);
}

void InfiniteRailwayScroller::Tick() {
    scrollAmount += scrollSpeed * Time::delta();

    // The pieces cover a window of the whole line's length centred on the target. The window is closed: a piece on
    // either edge stays, and one that falls out jumps by whole lengths of the line; from below it may land on the
    // upper edge, from above on the lower one.
    const float middle = segmentContainer->PointToLocal(followTarget->position()).z;
    const float length = segmentLength * float(segments.size());
    const float lower = middle - length / 2;
    const float upper = middle + length / 2;
    // The last term centres the row: 4 pieces of length 10 start at -15, -5, 5 and 15 when the
    // scroll and the target are at 0.
    float along =
        scrollAmount * segmentMovement + middle * parallaxMultiplier - segmentLength * (float(segments.size()) - 1) / 2;
    for (const Ref<SceneObject>& segment : segments) {
        float placed = along;
        if (placed < lower) {
            placed = upper - std::fmod(upper - placed, length);
        } else if (placed > upper) {
            // With a window from -20 to 20, a piece due at 45 is 65 past the lower edge; 65 mod 40
            // is 25, which puts it at 5.
            placed = lower + std::fmod(placed - lower, length);
        }
        segment->SetLocalPosition(kForward * placed);
        along += segmentLength;
    }
}

KOVA_TYPE(LavaTrackController, Component) {
    KOVA_FIELDS(lavaContainerGroup, trackSegmentGroup, lavaContainerTemplate, lavaContainerSpeed,
                lavaContainerLookAhead, lavaContainerSpawnInterval, maxLavaContainerCount);
}

Routine LavaTrackController::SpawnLavaContainers() {
    std::vector<Vec3> path;
    // Taken once, in world space, so moving the points later does not change the route. At least
    // one child is needed, since path.at(0) throws on an empty path.
    for (const Ref<SceneObject>& point : trackSegmentGroup->children()) path.push_back(point->position());

    for (int count = 1;; ++count) {
        const Ref<SceneObject> container = Instantiate(lavaContainerTemplate, {lavaContainerGroup, kZero, kIdentity});
        container->SetPosition(path.at(0));
        container->SetLocalScale(kOne);
        Tween::Follow(container, path, PerSecond(lavaContainerSpeed), lavaContainerLookAhead)
            .Eased(Ease::Linear)
            .Looped(Tween::kForever);

        // Tested after spawning, so one container appears even with a maximum of 0, and no wait
        // follows the last one.
        if (count >= maxLavaContainerCount) co_return;
        // Distance over speed gives seconds: 5 units at a speed of 10 is a gap of 0.5 seconds.
        co_await Seconds(lavaContainerSpawnInterval / lavaContainerSpeed);
    }
}

KOVA_PLAIN_TYPE(TrainAssembler, Component);
KOVA_PLAIN_TYPE(LavaTrackSegment, Component);

KOVA_TYPE(TrainTimetable, Component) { KOVA_FIELDS(train, length, speed, interval, warning, ahead, lamps, clearLamps); }

float TrainTimetable::roundTime() const {
    if (interval <= 0) return 0;
    // A negative `ahead` holds the round at 0 until the clock has caught up with it.
    return std::fmod(std::max(0.f, elapsed_ + ahead), interval);
}

void TrainTimetable::Tick() {
    elapsed_ += GameTime::deltaTime();
    Show();
}

void TrainTimetable::Show() {
    const bool isDue = isWarning();
    for (const Ref<SceneObject>& lamp : lamps) lamp->SetActive(isDue);
    for (const Ref<SceneObject>& lamp : clearLamps) lamp->SetActive(!isDue);

    // Seconds since departure, negative while the train is still due. With length 40, speed 14 and
    // interval 9, the run takes about 2.86 seconds and so starts at about 6.14; the train reaches
    // the far end just as the round closes.
    const float run = roundTime() - (interval - runDuration());
    const bool isRunning = run >= 0;
    if (train->isActive() != isRunning) train->SetActive(isRunning);
    if (isRunning) train->SetLocalPosition(kForward * (run * speed));
}

}  // namespace kova
