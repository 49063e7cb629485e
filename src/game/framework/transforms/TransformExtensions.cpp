/*
 * Moves an object along a sine path, one step a frame, from where it stood when the routine first
 * ran.
 */
#include "game/framework/transforms/TransformExtensions.h"

namespace kova {

Routine TransformUtility::SineMoveTowards(Ref<SceneObject> target, Vec3 to, float duration, float period,
                                          float amplitude, bool local) {
    const Vec3 from = local ? target->localPosition() : target->position();
    const float distance = Distance(from, to);

    for (float elapsed = 0; elapsed < duration;) {
        elapsed = std::min(elapsed + Time::delta(), duration);
        const float t = elapsed / duration;
        // A period of 2 peaks at t = 0.25, where sin(pi / 2) = 1 adds the full amplitude, and ends
        // level with the start.
        const Vec3 position{from.x + t * distance, from.y + std::sin(t * period * kPi) * amplitude, 0};
        if (local) {
            target->SetLocalPosition(position);
        } else {
            target->SetPosition(position);
        }
        co_await NextFrame();
    }
}

}  // namespace kova
