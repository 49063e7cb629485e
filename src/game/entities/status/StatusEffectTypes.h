#pragma once

namespace kova {

enum class StatusAilmentType { Stun, Paralyze, BecomePlayer };

enum class PowerBoostType {
    AttackBoost,
    DefenseBoost,
    SpeedBoost,
    AttackSpeedBoost,
    AttackDefenseBoost,
    DefenseSpeedBoost,
    TrinityBoost,
    EnergySaver,
    EnergyUltraSaver,
    AttackBoostL,
    DefenseBoostL,
    SpeedBoostL,
};

/// Its names are the suffixes of effect templates made for bodies of that size.
enum class StatusEffectSize { Small, Medium, Large, XLarge };

enum class StatusEffectPositionAnchor { Top, Center, Bottom };

}  // namespace kova
