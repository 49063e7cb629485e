#pragma once

#include "game/data/design/GadgetInfoManager.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/gadgets/Gadget.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "support/game/HeroTest.h"

namespace kova {

/// A hero in a room with pools and paths, who has only the gadget that the test gives him.
class RangeTest : public HeroTest {
public:
    static constexpr int kWeapon = 1;
    static constexpr int kGadget = 2;

    RangeTest() : HeroTest("TestRange") {}

    /// Spawns a hero whose energy doesn't refill, so that costs can be read off.
    void Spawn(CharacterId character) {
        SpawnHero(character);
        actions().RemoveAllEquippedGadgets();
        hero->energyRefillRate = 0;
        Step();
    }

    /// Spawns the gadget's own hero, with it on the first gadget button.
    template <class T = Gadget>
    Ref<T> SpawnWith(GadgetId id) {
        Spawn(GadgetInfoManager::GetGadgetInfo(id)->characterId);
        actions().EquipGadget(id, 0);
        Step(2);
        return actions().GetEquippedGadget(0).As<T>();
    }

    void Hold(int button, Duration time) {
        Press(button);
        RunFor(time);
        Release(button);
    }

    /// An enemy's shot, flying at the hero from straight ahead.
    Ref<Projectile> ShootAtHero() {
        const auto shot = Place("Tests/Range/Shot", hero->position() + kForward * 3.f)->Get<Projectile>();
        shot->object().SetLayer(ProjectConstants::Layers::ENEMY_ATTACK);
        shot->entityTag = EntityTag::Enemy;
        shot->SetVelocity(kBack * 15.f);
        return shot;
    }

    /// Counts a message from now on.
    const int& Count(const std::string& message) {
        int& count = messages_[message];
        Broadcaster::On<>(message).Subscribe([&count] { ++count; });
        return count;
    }

    float spentEnergy() const { return hero->energyMax - hero->energy(); }

private:
    std::map<std::string, int> messages_;
};

}  // namespace kova
