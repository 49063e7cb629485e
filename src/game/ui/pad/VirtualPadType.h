#pragma once

namespace kova {

/// The layouts of the pad's action buttons, one for each kind of body.
enum class VirtualPadType {
    PlayerStandard,
    CodeSoldier_MachineGun,
    CodeSoldier_Blaster,
    CodeSoldier_Baton,
    CodeSoldier_Shield,
    CodeSoldier_Grenade,
    VornaxMech,
    InteractableWeapon,
};

/// Suffixes of button names, for characters that read buttons of their own.
struct ControllerId {
    static constexpr char Controller1[] = "Controller1";
    static constexpr char Controller2[] = "Controller2";
    static constexpr char Controller3[] = "Controller3";
    static constexpr char Controller4[] = "Controller4";
};

}  // namespace kova
