#pragma once

#include "game/enemies/soldier/EnemyCodeSoldier.h"

namespace kova {

/// Grax away from his fights: a soldier who walks his path and runs after whoever he sees, but never strikes.
class Enemy_Grax_PathFollowerMode : public EnemyCodeSoldier {
public:
    static void Describe(TypeBuilder<Enemy_Grax_PathFollowerMode>& type);

    /// Nothing is ever in reach, so his states never turn to an attack.
    float GetAttackRange() const override { return 0; }

    /// For a level's reactions, to hurry him along or slow him down.
    void SetWalkSpeed(float speed) { walkSpeed = speed; }
};

}  // namespace kova
