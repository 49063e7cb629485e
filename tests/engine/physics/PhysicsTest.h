/*
 * Gives physics tests a fixture that builds named colliders, zones and movers, and a component
 * that records what physics reports to them. Solid puts a Witness on the object and the other
 * builders go through it, so Heard works on whatever they return; it needs that witness to be
 * there.
 */
#pragma once

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace kova {

/// Writes down what physics tells its object, as "enter Wall".
class Witness : public Component {
public:
    std::vector<std::string> heard;
    // Stays are counted apart from the list, so the expected lists don't depend on how many steps
    // a touch lasts.
    int stays = 0;
    // Holds the latest contact's first point or the latest mover hit, whichever came last.
    Vec3 normal;
    Vec3 impulse;
    std::function<void(Collider&)> onEnter;

    void OnZoneEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnZoneStay(Collider&) override { ++stays; }
    void OnZoneExit(Collider& other) override { Note("exit", other); }
    void OnContact(const Contact& contact) override {
        Note("contact", *contact.collider);
        normal = contact.points[0].normal;
    }
    void OnContactStay(const Contact& contact) override { impulse = contact.impulse; }
    void OnContactEnd(const Contact& contact) override { Note("end", *contact.collider); }
    void OnMoverHit(const MoverHit& hit) override {
        Note("hit", *hit.collider);
        normal = hit.normal;
    }

private:
    void Note(const std::string& what, const Collider& other) { heard.push_back(what + ' ' + other.object().name()); }
};

class PhysicsTest : public EngineTest {
public:
    // The sliver over one physics step keeps rounding from leaving a frame just short of a step,
    // so Step(10) runs ten.
    PhysicsTest() { frameTime = Time::kPhysicsStep + 1e-6; }

    /// A collider of unit size, scaled to `size`, with a witness beside it.
    template <class T = BoxCollider>
    Ref<T> Solid(const std::string& name, Vec3 position, Vec3 size = kOne) {
        const Ref<T> collider = Place<T>(position);
        collider->object().SetName(name);
        collider->object().SetLocalScale(size);
        collider->object().template Add<Witness>();
        return collider;
    }

    template <class T = BoxCollider>
    Ref<T> Zone(const std::string& name, Vec3 position, Vec3 size = kOne) {
        const Ref<T> collider = Solid<T>(name, position, size);
        collider->SetIsTrigger(true);
        return collider;
    }

    /// Its top is at height 0.
    Ref<BoxCollider> Floor() { return Solid("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

    // Starts the mover its skin's width above the given feet, and lifts the capsule's centre by
    // 0.5 so that the object's position marks the feet.
    Ref<CapsuleMover> Mover(Vec3 feet) {
        const auto mover = Solid<CapsuleMover>("Mover", feet + kUp * CapsuleMover::kSkin);
        mover->SetCenter({0, 0.5f, 0});
        return mover;
    }

    /// What its witness has heard since it was last asked.
    static std::vector<std::string> Heard(const Ref<Component>& component) {
        return std::exchange(component->Get<Witness>()->heard, {});
    }
};

}  // namespace kova
