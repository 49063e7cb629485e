/*
 * Stores one hit for others to read and clear; a newer hit overwrites the older one.
 */
#include "game/entities/combat/HitableObject.h"

namespace kova {

KOVA_TYPE(HitableObject, Component) {
    KOVA_FIELDS(canHit_, canStoreDamage_);
    KOVA_METHODS(ClearDamageStored);
}

void HitableObject::StoreDamage(int damage, Vec3 hitPosition, Ref<Entity> attacker, bool breakDefense) {
    // A refused hit leaves the stored one as it was: after 5, a refused 9 still reads 5.
    if (!canStoreDamage_) return;

    this->damage = damage;
    this->hitPosition = hitPosition;
    this->attacker = attacker;
    this->breakDefense = breakDefense;
}

void HitableObject::ClearDamageStored() {
    damage = 0;
    hitPosition = kZero;
    attacker = nullptr;
    breakDefense = false;
}

}  // namespace kova
