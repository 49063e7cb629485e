/*
 * Shows a path either by handing its points to a line renderer or by spacing particles along its
 * segments. The dots go into a buffer that is sized once from `resolution` and then reused, and
 * just its filled front part reaches the particle system.
 */
#include "game/framework/effects/ParticleLine.h"

#include "engine/render/effects/LineRenderer.h"

namespace kova {

KOVA_TYPE(ParticleLine, Component) {
    KOVA_FIELDS(lineRenderer, mainParticleSystem, resolution, size, color, particleInterval);
}

void ParticleLine::Initialize() { particles_.assign(std::max(resolution, 0), {}); }

void ParticleLine::SetPoints(std::span<const Vec3> points) {
    lineRenderer->points.assign(points.begin(), points.end());
}

void ParticleLine::SetPoints1(std::span<const Vec3> points) {
    if (points.size() < 2) return mainParticleSystem->SetParticles({});
    if (particles_.empty()) Initialize();

    const int capacity = int(particles_.size());
    int placed = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Each segment gets at least one dot, at its start: a length of 3.2 at an interval of 1
        // gives 3 dots, at 0, 1/3 and 2/3 of the way.
        const int dots = std::max(1, RoundToInt(Distance(points[i], points[i + 1]) / particleInterval));
        for (int dot = 0; dot < dots && placed < capacity; ++dot) {
            SetParticle(placed++, Lerp(points[i], points[i + 1], float(dot) / float(dots)));
        }
    }
    // The segments leave out their ends, so the last point is added here. When the buffer is full,
    // `SetParticle` ignores it and `placed` ends one past the capacity, hence the `min` below.
    SetParticle(placed++, points.back());
    mainParticleSystem->SetParticles(std::span(particles_).first(std::min(placed, capacity)));
}

void ParticleLine::SetParticle(int index, Vec3 position) {
    if (index < 0 || index >= std::ssize(particles_)) return;
    particles_[index] = {.position = position, .color = color, .size = size};
}

}  // namespace kova
