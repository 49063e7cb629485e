#pragma once

#include "game/entities/Entity.h"
#include "game/entities/EntityInterfaces.h"

namespace kova {

/// A part of a large body: the damage it takes goes to its owner.
class HurtBox : public Entity, public IHitable {
public:
    static void Describe(TypeBuilder<HurtBox>& type);

    Ref<Entity> ownerEntity;

    bool canHit() const override { return canHit_; }
    void SetCanHit(bool canHit) override { canHit_ = canHit; }
    void ApplyDamage(const Damage& damage) override { ownerEntity->ApplyDamage(damage); }

private:
    bool canHit_ = true;
};

/// Stands in for another entity, which gets its damage and its pushes.
class EntitySubstitute : public Entity {
public:
    static void Describe(TypeBuilder<EntitySubstitute>& type);

    Ref<Entity> originalEntity;

    bool isHurt() const override { return originalEntity->isHurt(); }
    void ApplyDamage(const Damage& damage) override { originalEntity->ApplyDamage(damage); }
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force) override { originalEntity->AddForce(force, mode); }
};

}  // namespace kova
