/*
 * Shifts a background by the steering input on the chosen axes and holds it within a limit around
 * its place at the first frame.
 */
#include "game/ui/scrolling/ScrollingBackground.h"

#include "engine/core/Time.h"

namespace kova {

KOVA_TYPE(ScrollingBackground, Component) {
    KOVA_FIELDS(background, scrollingSpeed, horizontalEdgeLimit, verticalEdgeLimit, scrollHorizontally,
                scrollVertically, flipScrollMovement);
}

void ScrollingBackground::OnFirstFrame() {
    initialPosition_ = background->localPosition();
    if (flipScrollMovement) scrollingSpeed = -scrollingSpeed;
}

void ScrollingBackground::UpdateBackground(float horizontalMovement, float verticalMovement) {
    Vec3 place = background->localPosition();
    const auto scroll = [&](int axis, float movement, float limit) {
        const float moved = place[axis] + scrollingSpeed * movement * Time::delta();
        // With a start of 10 and a limit of 3 the place stays within 7 to 13. A limit of 0 pins
        // the axis; a negative one is not allowed, as std::clamp needs its low bound not above the
        // high one.
        place[axis] = std::clamp(moved, initialPosition_[axis] - limit, initialPosition_[axis] + limit);
    };
    if (scrollHorizontally) scroll(0, horizontalMovement, horizontalEdgeLimit);
    if (scrollVertically) scroll(1, verticalMovement, verticalEdgeLimit);
    background->SetLocalPosition(place);
}

}  // namespace kova
