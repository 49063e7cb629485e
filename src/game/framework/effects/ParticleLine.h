#pragma once

#include "engine/render/effects/ParticleSystem.h"

namespace kova {

class LineRenderer;

/// Shows a path as a line, or as a row of dots.
class ParticleLine : public Component {
public:
    static void Describe(TypeBuilder<ParticleLine>& type);

    Ref<LineRenderer> lineRenderer;
    Ref<ParticleSystem> mainParticleSystem;
    int resolution = 50;  ///< The most dots; a longer path is cut short.
    float size = 0.1f;
    Color color;
    float particleInterval = 1;

    void Initialize();
    void SetPoints(std::span<const Vec3> points);   ///< As a line.
    void SetPoints1(std::span<const Vec3> points);  ///< As dots.
    void SetParticle(int index, Vec3 position);

private:
    std::vector<Particle> particles_;
};

}  // namespace kova
