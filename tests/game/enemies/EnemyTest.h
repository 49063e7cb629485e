#pragma once

#include "engine/navigation/Navigation.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/enemies/core/Waypoints.h"
#include "support/game/HeroTest.h"

namespace kova {

/// A room with paths, and a hero at the origin who can take a great many blows.
class EnemyTest : public HeroTest {
public:
    static constexpr int kHeroHp = 1000;
    static constexpr float kFacingSouth = 180;

    EnemyTest() : HeroTest("TestEnemyRoom") {
        SpawnHero();
        hero->hpMax = kHeroHp;
        hero->SetHp(kHeroHp);
    }

    /// A shipped enemy, by its feet. It has not had its first frame yet.
    template <class T = GenericEnemy>
    Ref<T> Spawn(std::string_view kind, Vec3 place, float yaw = kFacingSouth) {
        const auto original = LoadTemplate<T>(fmt::format("Enemies/{}", kind));
        return Pool::Spawn(original, place + original->spawnPositionOffset(), Euler(0, yaw, 0));
    }

    /// A wall that is too high to see over, between two places on the floor.
    void BuildWall(Vec3 min, Vec3 max) {
        PlaceBlock(min, WithY(max, 3), ProjectConstants::Layers::WALL);
        Navigation::current()->Rebuild();
    }

    static Ref<WaypointPath> LayRoute(std::initializer_list<Vec3> points) {
        const Ref<SceneObject> route = SceneObject::Create("Route");
        for (const Vec3& point : points) SceneObject::Create("Point", route)->SetPosition(point);
        return route->Add<WaypointPath>();
    }

    void MoveHero(Vec3 place) {
        hero->object().SetPosition(place + kUp * kCenterHeight);
        camera().SnapToTarget();
    }

    [[nodiscard]] bool HeroGetsHurt(Duration limit = 10s) {
        return RunUntil([this, before = hero->hp()] { return hero->hp() < before; }, limit);
    }

    void Strike(Entity& enemy, int amount = 2) { enemy.ApplyDamage({amount, enemy.position(), hero}); }
};

}  // namespace kova
