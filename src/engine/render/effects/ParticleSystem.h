#pragma once

#include <span>

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/Motif.h"

namespace kova {

/// Where particles start, and which way they fly.
enum class EmitterShape {
    Sphere,  ///< Inside `radius`, outwards.
    Dome,    ///< The upper half of that.
    Cone,    ///< On a disc of `radius`, within `angle` of the forward axis.
    Circle,  ///< On a level circle of `radius`, outwards and `angle` upwards.
    Box,     ///< Inside `box`, along the forward axis.
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< Stretched along its flight.
    Up,        ///< Flat in its object's XZ plane.
};

struct Particle {
    Vec3 position;  ///< In world space, or local while the system `carriesParticles`.
    Vec3 velocity;
    Color color;
    float size = 0.1f;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = kInfinity;
};

/// One emitter. An effect is a tree of them: the operations here reach the systems on its children too.
class ParticleSystem : public Renderer {
    // What a frame reads comes first, next to the renderer's own state. A spent system, which an effect keeps until its
    // last sibling has burnt out, reads its switches and the ends of its particles, and the one that recycles the
    // effect the system that it asks first; one whose particles fly reads on to its drag and gravity, and only one that
    // emits reads the rest.
public:
    bool recyclesWhenDone = false;  ///< Hands its object to the pool once it and its children have burnt out.

private:
    bool isPlaying_ = false;
    bool hasPlayed_ = false;
    std::vector<Particle> particles_;
    /// Of a system that recycles its effect: the one found still burning when it last looked.
    Ref<const ParticleSystem> burning_;
    float time_ = 0;  ///< Since emission began; below 0 during the delay.
    std::int64_t advancedFrame_ = -1;
    int roundsBegun_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rates have built up.
    std::optional<Vec3> lastPosition_;

public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// A number drawn for each particle. In content: [min, max], or just the number.
    struct Spread {
        static void Describe(TypeBuilder<Spread>& type);

        float min = 0;
        float max = 0;
    };

    float duration = 0;  ///< Of one round of emission, in scaled seconds.
    bool loops = false;
    bool usesRealTime = false;
    bool carriesParticles = false;  ///< They move with its object after they have left.
    float gravity = 0;              ///< Units a second squared; below 0 they rise.
    float drag = 0;

    float delay = 0;
    bool playsOnActivation = true;
    int burst = 0;          ///< At the start of each round.
    float rate = 0;         ///< Per second.
    float ratePerUnit = 0;  ///< Per unit that its object moves.
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 20;
    Vec3 box{1, 1, 1};

    Spread lifetime{0.5f, 0.5f};
    Spread speed;
    Spread size{0.3f, 0.3f};  ///< Across. Sizes and speeds follow the object's scale.
    Spread spin;              ///< Degrees a second; any spin also gives a random starting angle.

    Color color;
    std::optional<Color> otherColor;  ///< Each particle starts somewhere between the two.
    std::optional<Color> endColor;
    Curve sizeOverLife;   ///< Without keys, constant.
    Curve alphaOverLife;  ///< Without keys, a fade over the second half.
    Motif motif = Motif::Glow;
    Asset<Mesh> mesh;  ///< Solid, lit particles in place of the motif: smoke balls, debris.
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.05f;  ///< Seconds of flight that a `Velocity` particle covers.
    float additive = 0.6f;  ///< At 1 they only add light, which a bright floor swallows.

    /// Starts emitting from the beginning, unless it is still emitting.
    void Play();
    /// Stops emitting; the particles that are out live on.
    void Stop();
    void Clear();
    /// Moves on by hand. The engine then leaves it alone for the rest of this frame.
    void Advance(float seconds);

    /// Set by `Play`; cleared by `Stop`, at once, and when the last particle of a single round is gone.
    bool isPlaying() const { return isPlaying_; }
    int particleCount() const { return int(particles_.size()); }
    void SetParticles(std::span<const Particle> particles) { particles_.assign(particles.begin(), particles.end()); }

    Bounds bounds() const override;
    void Animate() override;
    void FetchAhead() const override;
    void Draw(DrawList& list) const override;

    void OnCreate() override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    const Material& plainMaterial() const override;

private:
    void Restart();
    void Simulate(float seconds);
    void EmitOver(float seconds);
    void Emit(int count, Vec3 pathStart);
    Ray DrawLaunch();
    float Pick(Spread spread) { return random_.Range(spread.min, spread.max); }
    /// In world space, with the colour and size of its age.
    Particle AsShown(Particle particle) const;
    void DrawSolid(DrawList& list, const Particle& particle) const;
    void DrawFlat(DrawList& list, const Particle& particle) const;
    bool isBurning() const { return isPlaying_ || !particles_.empty(); }
    bool IsEffectBurntOut();
    /// A system of the effect's active objects that is still playing or has particles out, if any.
    static ParticleSystem* FindBurning(const SceneObject& effect);

    RandomStream random_;
};

}  // namespace kova
