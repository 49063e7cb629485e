#pragma once

#include "engine/physics/Collider.h"
#include "game/enemies/core/Waypoints.h"
#include "support/game/HeroTest.h"

namespace kova {

/// Tavro at the origin of an empty room, and the shipped kit to furnish it with.
class KitTest : public HeroTest {
public:
    static constexpr float kEast = 90;
    static constexpr float kSouth = 180;

    KitTest() { SpawnHero(); }

    /// Places "Kit/<name>", and gives the first `T` in it. Its first frame is still to come.
    template <class T = Component>
    Ref<T> Put(std::string_view name, Vec3 position, float yaw = 0) {
        return Place(fmt::format("Kit/{}", name), position, Euler(0, yaw, 0))->GetInChildren<T>(Inactive::Include);
    }

    Ref<WaypointPath> Route(std::initializer_list<Vec3> points) {
        const Ref<SceneObject> route = SceneObject::Create("Route");
        for (const Vec3& point : points) SceneObject::Create("Waypoint", route)->SetPosition(point);
        return route->Add<WaypointPath>();
    }

    /// Puts the hero's feet there, and lets the zones notice.
    void StandAt(Vec3 place, float yaw = 0) {
        hero->object().SetPose(place + kUp * (kCenterHeight + 0.01f), Euler(0, yaw, 0));
        movement().Stop();
        Step(4);
    }

    void HoldStick(Vec2 direction, Duration time) {
        PushStick(direction);
        RunFor(time);
        ReleaseStick();
    }

    bool isHeroAway() const { return !hero->object().isActive(); }
    int hpLost() const { return hero->hpMax - hero->hp(); }

    [[nodiscard]] bool WaitForRespawn() {
        return RunUntil([&] { return isHeroAway(); }, 3s) && RunUntil([&] { return !isHeroAway(); }, 3s);
    }
};

}  // namespace kova
