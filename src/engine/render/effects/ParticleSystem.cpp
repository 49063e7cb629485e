/*
 * Runs particle emitters: Restart winds the clock back, Simulate moves and ages the particles
 * before EmitOver adds new ones, and Draw stamps or meshes what AsShown makes of each. Play, Stop,
 * Clear and Advance reach the systems on the children too, while Animate drives its own system
 * alone. A negative time_ is the delay, owed_ carries the fraction of a particle from step to
 * step, and lastPosition_ lets a moving emitter fill its path. A system burns while it plays or
 * has particles out, and one that recycles its object waits until nothing active under that object
 * burns.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Prefetch.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Pool.h"

namespace kova {
namespace {

/// Systems are seeded in the order of their creation, and never touch the game's own random numbers.
AppState<std::uint64_t> systemsCreated;

}  // namespace

KOVA_ENUM(EmitterShape, Sphere, Dome, Cone, Circle, Box);
KOVA_ENUM(ParticleFacing, Camera, Velocity, Up);

KOVA_TYPE(ParticleSystem::Spread) {
    KOVA_FIELDS(min, max);
    // A bare number becomes both ends, so 3 reads as min 3 and max 3, and [1, 2] as min 1 and max
    // 2. A list of any other length fails.
    type.Shorthand([](const Value& value) {
        if (!value.isList()) return Value::Map({{"min", value}, {"max", value}});
        if (value.items().size() != 2) value.Fail("Expected a number or [min, max].");
        return Value::Map({{"min", value.items()[0]}, {"max", value.items()[1]}});
    });
}

KOVA_TYPE(ParticleSystem, Renderer) {
    KOVA_FIELDS(duration, delay, loops, playsOnActivation, recyclesWhenDone, usesRealTime, burst, rate, ratePerUnit,
                maxParticles, shape, radius, angle, box, carriesParticles, lifetime, speed, size, spin, gravity, drag,
                color, otherColor, endColor, sizeOverLife, alphaOverLife, motif, mesh, facing, stretch, additive);
    KOVA_METHODS(Play, Stop, Clear);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) {
        // A burst may be fired again while its last particles are still flying.
        const bool isEmitting = system->loops || system->time_ < system->duration;
        // Restart leaves the particles alone, so an earlier burst flies on beside the new one. A
        // system still in its delay has a negative time_ and counts as emitting, so a second Play
        // does not put it off. With a duration of 0, two calls before the next step still give one
        // burst, since Restart only resets counters.
        if (!system->isPlaying_ || !isEmitting) system->Restart();
    }
}

void ParticleSystem::Stop() {
    ForEachInChildren<ParticleSystem>(Inactive::Include, [](ParticleSystem& system) { system.isPlaying_ = false; });
}

void ParticleSystem::Clear() {
    ForEachInChildren<ParticleSystem>(Inactive::Include, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Advance(float seconds) {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) {
        // Marks the frame so that Animate does not simulate the same system a second time.
        system->advancedFrame_ = Time::frame();
        system->Simulate(seconds);
    }
}

void ParticleSystem::OnCreate() { random_ = RandomStream(++*systemsCreated); }

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (playsOnActivation) Restart();
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    // Nothing is left flying for the next activation, and clearing hasPlayed_ keeps a system that
    // has not been started again from recycling its object.
    particles_.clear();
    isPlaying_ = hasPlayed_ = false;
}

void ParticleSystem::Restart() {
    isPlaying_ = hasPlayed_ = true;
    // The clock starts below zero by the delay, and emission begins when it reaches zero.
    time_ = -delay;
    roundsBegun_ = 0;
    owed_ = 0;
    // Without a last position the first step covers no distance, so an object that was moved
    // before it plays leaves no trail from its old place.
    lastPosition_.reset();
}

void ParticleSystem::Animate() {
    // A spent system has nothing to simulate, and is asked only whether its effect is done.
    if (isBurning() && advancedFrame_ != Time::frame()) Simulate(usesRealTime ? Time::unscaledDelta() : Time::delta());
    // Stop leaves hasPlayed_ set, so a stopped effect is recycled too once its particles have
    // gone; one that never started is not.
    if (hasPlayed_ && !isPlaying_ && recyclesWhenDone && IsEffectBurntOut()) Pool::Recycle(object());
}

void ParticleSystem::FetchAhead() const {
    Renderer::FetchAhead();
    // A spent system reads no more than its first lines, which have come by now, and one whose particles fly on after
    // its emission no further than its drag.
    if (!isBurning()) return;
    // This counts on the order of the members in the header: what flying particles need lies
    // between the start of the object and drag. A field that Simulate reads for them belongs
    // before drag, or it is not fetched here.
    const auto* start = reinterpret_cast<const char*>(this);
    const auto* simulated = reinterpret_cast<const char*>(&drag + 1);
    Prefetch(this, isPlaying_ ? sizeof(ParticleSystem) : std::size_t(simulated - start));
    Prefetch(particles_.data(), particles_.size() * sizeof(Particle));
}

bool ParticleSystem::IsEffectBurntOut() {
    // A spent shot's effects ask this every frame, and their systems burn out one after another: the one that kept
    // the effect going when it last looked most likely still does. Asking it first spares a walk over every object and
    // list of the effect. This system is live, so its object and those above it are active: the other's being active
    // in the scene says that everything between the two is.
    const ParticleSystem* last = burning_.get();
    if (last && last->isBurning() && last->object().isActiveInScene() && last->object().IsUnder(object())) {
        return false;
    }
    const ParticleSystem* found = FindBurning(object());
    // Remembers the system found for the next call, or empties the reference when nothing burns.
    burning_ = found;
    return !found;
}

// Searches depth first and stops at the first hit. An inactive object hides its whole branch, so
// systems below it do not hold up the recycling.
ParticleSystem* ParticleSystem::FindBurning(const SceneObject& effect) {
    if (!effect.isActive()) return nullptr;
    // It reads only the systems among the components.
    for (const auto& component : effect.components()) {
        const auto system = detail::Narrow<ParticleSystem>(detail::FilterFor<ParticleSystem>().Match(component));
        if (system && system->isBurning()) return system.get();
    }
    for (const Ref<SceneObject>& child : effect.children()) {
        if (ParticleSystem* found = FindBurning(*child)) return found;
    }
    return nullptr;
}

// The order matters: old particles move and die first, so new ones start unmoved and the dead have
// made room under maxParticles. Whether the system is finished is asked after emitting, or a burst
// with a duration of 0 would end before it was fired.
void ParticleSystem::Simulate(float seconds) {
    // Exponential decay makes drag independent of the step length: with a drag of 2, one step of
    // 0.1 seconds keeps 0.82 of the speed, and so do two of 0.05.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + kDown * gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (isPlaying_) EmitOver(seconds);
    if (!loops && time_ >= duration && particles_.empty()) isPlaying_ = false;
}

void ParticleSystem::EmitOver(float seconds) {
    // The position is noted during the delay as well, so emission starts from where the object is
    // by then.
    const Vec3 from = std::exchange(lastPosition_, position()).value_or(position());
    // Only time after the delay counts. From -0.1 a step of 0.15 ends at 0.05, and emits for 0.05
    // seconds.
    const float start = std::max(time_, 0.f);
    time_ += seconds;
    if (time_ < 0) return;

    // Counts the rounds begun so far. With a duration of 1, a step from 0.9 to 3.2 raises the
    // count from 1 to 4, yet fires a single burst. A looping system without a duration stays in
    // its first round and bursts once.
    const int rounds = loops && duration > 0 ? int(time_ / duration) + 1 : 1;
    if (std::exchange(roundsBegun_, rounds) < rounds) Emit(burst, position());

    // A single round stops at its duration: with a duration of 1, a step from 0.9 to 1.1 emits for
    // 0.1 seconds, and later steps come out at or below zero and return.
    const float emitting = (loops ? time_ : std::min(time_, duration)) - start;
    if (emitting <= 0) return;
    owed_ += rate * emitting + ratePerUnit * Distance(from, position());
    Emit(FloorToInt(owed_), from);
    // Keeps the fraction: 0.4 owed plus 0.8 emits one particle and leaves 0.2. Whole particles
    // that maxParticles turned away are not made up later.
    owed_ -= std::floor(owed_);
}

// Gives a start and a direction in the object's local space; Emit multiplies the direction by the
// speed.
Ray ParticleSystem::DrawLaunch() {
    switch (shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Dome: {
            Vec3 out = random_.OnSphere();
            if (shape == EmitterShape::Dome) out.y = std::abs(out.y);
            // The distance is drawn evenly along the radius, so particles crowd towards the
            // centre.
            return {out * radius * random_.Value(), out};
        }
        case EmitterShape::Cone: {
            const Vec2 offAxis = random_.InCircle();
            // One draw sets both the place on the disc and the tilt, so particles fly apart from
            // the axis instead of crossing it.
            return {Vec3(offAxis * radius, 0), Euler(-offAxis.y * angle, offAxis.x * angle, 0) * kForward};
        }
        case EmitterShape::Circle: {
            const float heading = random_.Range(0.f, 360.f);
            return {Euler(0, heading, 0) * kForward * radius, Euler(-angle, heading, 0) * kForward};
        }
        case EmitterShape::Box:
            return {(Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f) * box, kForward};
    }
    return {};
}

void ParticleSystem::Emit(int count, Vec3 pathStart) {
    // Comes out negative when SetParticles has put in more than maxParticles, and the loop then
    // does not run.
    count = std::min(count, maxParticles - particleCount());
    const float scale = std::abs(object().worldScale().x);
    for (int i = 0; i < count; ++i) {
        const Ray launch = DrawLaunch();
        // Braces evaluate from left to right, so the random draws come in a fixed order.
        // Reordering them changes how a seeded effect looks.
        Particle particle{.position = launch.origin,
                          .velocity = launch.direction * Pick(speed),
                          .color = Lerp(color, otherColor.value_or(color), random_.Value()),
                          .size = Pick(size),
                          .angle = spin.min != 0 || spin.max != 0 ? random_.Range(0.f, 360.f) : 0,
                          .spin = Pick(spin),
                          .lifetime = Pick(lifetime)};
        if (!carriesParticles) {
            // Spread along the way it came, so that a fast emitter leaves no gaps.
            const Vec3 behind = (pathStart - position()) * (float(i) / float(count));
            // Of four particles, the first starts at the emitter and the others a quarter, a half
            // and three quarters of the way back. A burst passes the current position as its path
            // start, and is not spread.
            particle.position = object().PointToWorld(particle.position) + behind;
            particle.velocity = object().DirectionToWorld(particle.velocity) * scale;
            particle.size *= scale;
        }
        particles_.push_back(particle);
    }
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {position()};
    Vec3 low(kInfinity);
    Vec3 high(-kInfinity);
    for (const Particle& particle : particles_) {
        // A margin of the whole size covers a square turned any way, whose corners lie 0.71 of its
        // size from its centre.
        low = glm::min(low, particle.position - particle.size);
        high = glm::max(high, particle.position + particle.size);
    }
    return Bounds::Between(low, high).Transformed(carriesParticles ? object().worldMatrix() : Mat4(1));
}

// Works on a copy, so the stored particle keeps its first colour and size and the curves do not
// build up from frame to frame.
Particle ParticleSystem::AsShown(Particle particle) const {
    const float life = particle.age / particle.lifetime;
    // Without keys the value stays at or above 1 until half the life has passed, then falls: at
    // 0.75 of the life it is 0.5. The clamp below cuts off the excess.
    const float alpha = alphaOverLife.keys.empty() ? 2 - 2 * life : alphaOverLife.Evaluate(life);
    particle.color = Lerp(particle.color, endColor.value_or(particle.color), life);
    particle.color.a *= Clamp01(alpha);
    if (!sizeOverLife.keys.empty()) particle.size *= std::max(0.f, sizeOverLife.Evaluate(life));
    if (carriesParticles) {
        particle.position = object().PointToWorld(particle.position);
        particle.velocity = object().DirectionToWorld(particle.velocity);
        particle.size *= std::abs(object().worldScale().x);
    }
    return particle;
}

void ParticleSystem::Draw(DrawList& list) const {
    for (const Particle& particle : particles_) {
        mesh ? DrawSolid(list, AsShown(particle)) : DrawFlat(list, AsShown(particle));
    }
}

void ParticleSystem::DrawSolid(DrawList& list, const Particle& particle) const {
    // Turning about a second axis at 0.7 of the angle makes the solid tumble instead of spinning
    // flat.
    const Quat turn = facing == ParticleFacing::Velocity ? LookRotation(particle.velocity)
                                                         : Euler(particle.angle, particle.angle * 0.7f, 0);
    // An opaque material ignores the fade, and its particles can dwindle through sizeOverLife
    // instead.
    const Color tint = shownMaterial().isSeeThrough() ? particle.color : particle.color.WithAlpha(1);
    list.AddMesh(*mesh, PoseMatrix(particle.position, turn, Vec3(particle.size)), shownMaterial(), tint);
}

void ParticleSystem::DrawFlat(DrawList& list, const Particle& particle) const {
    const Viewpoint& eye = list.viewpoint();
    const bool isLevel = facing == ParticleFacing::Up;
    const Vec3 across = isLevel ? object().right() : eye.right;
    const Vec3 along = isLevel ? forward() : eye.up;

    Vec2 heading(std::cos(Radians(particle.angle)), std::sin(Radians(particle.angle)));
    Vec2 reach(particle.size / 2);
    const Vec2 flight(Dot(particle.velocity, across), Dot(particle.velocity, along));
    // Flight seen almost end on has no usable heading on the screen, and normalising it could
    // divide by zero. Such a particle keeps the heading of its angle.
    if (facing == ParticleFacing::Velocity && LengthSquared(flight) > 1e-6f) {
        heading = Normalized(flight);
        // Both reaches are half extents. At a size of 0.2, a speed of 10 across the view and a
        // stretch of 0.05, this is 0.1 + 0.25, a streak 0.7 long.
        reach.x += Length(flight) * stretch / 2;
    }
    MotifBrush(shownMaterial(), motif)
        .Stamp(list, particle.position, (across * heading.x + along * heading.y) * reach.x,
               (along * heading.x - across * heading.y) * reach.y, particle.color, additive);
}

const Material& ParticleSystem::plainMaterial() const {
    // Shared by all systems with a mesh, and static so that the returned reference stays valid.
    static const Material toon;
    return mesh ? toon : Renderer::plainMaterial();
}

}  // namespace kova
