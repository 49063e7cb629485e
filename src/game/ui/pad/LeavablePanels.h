#pragma once

#include "game/ui/pad/VirtualPadActionPanelController.h"

namespace kova {

// The action panels that have a button to leave them by.

class VirtualPadActionPanelController_DisguiseEntity : public VirtualPadActionPanelController {
public:
    static void Describe(TypeBuilder<VirtualPadActionPanelController_DisguiseEntity>& type);

    void RevertDisguise();
};

class VirtualPadActionPanelController_InteractableWeapon : public VirtualPadActionPanelController {
public:
    static void Describe(TypeBuilder<VirtualPadActionPanelController_InteractableWeapon>& type);

    void RevertVirtualPad();
};

}  // namespace kova
