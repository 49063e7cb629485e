#pragma once

#include "engine/scene/Component.h"
#include "game/entities/EntityInterfaces.h"

namespace kova {

/// A target that is no entity. It keeps the last hit until someone has read and cleared it.
class HitableObject : public Component, public IHitable, public IStoreDamage {
public:
    static void Describe(TypeBuilder<HitableObject>& type);

    // The stored hit.
    int damage = 0;
    Vec3 hitPosition;
    Ref<Entity> attacker;
    bool breakDefense = false;

    bool canHit() const override { return canHit_; }
    void SetCanHit(bool canHit) override { canHit_ = canHit; }
    bool canStoreDamage() const override { return canStoreDamage_; }
    void SetCanStoreDamage(bool canStoreDamage) override { canStoreDamage_ = canStoreDamage; }

    void StoreDamage(int damage, Vec3 hitPosition, Ref<Entity> attacker, bool breakDefense) override;
    void ClearDamageStored() override;

private:
    bool canHit_ = false;
    bool canStoreDamage_ = false;
};

}  // namespace kova
