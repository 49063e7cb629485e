#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kova {

class Entity;

/// Something that weapons may aim at.
class IHitable {
public:
    virtual ~IHitable() = default;

    virtual bool canHit() const = 0;
    virtual void SetCanHit(bool canHit) = 0;
};

/// Something that spawners place a little off their spawn point.
class ISpawnable {
public:
    virtual ~ISpawnable() = default;

    virtual Vec3 spawnPositionOffset() const = 0;
    virtual void SetSpawnPositionOffset(Vec3 offset) = 0;
};

/// Something that keeps the last hit for another to read.
class IStoreDamage {
public:
    virtual ~IStoreDamage() = default;

    virtual bool canStoreDamage() const = 0;
    virtual void SetCanStoreDamage(bool canStoreDamage) = 0;
    virtual void StoreDamage(int damage, Vec3 hitPosition, Ref<Entity> attacker, bool breakDefense) = 0;
    virtual void ClearDamageStored() = 0;
};

}  // namespace kova
