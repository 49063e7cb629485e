#pragma once

#include "game/gadgets/gadgets/PlayerGadget.h"

namespace kova {

/// Plays Nessa's slam. Its clip sets off the armour's blast and gives her movement back.
class ArmorSlamGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<ArmorSlamGadget>& type);

    float energyCost = 5;

    bool isRunning() const override;

    void OnActionButtonDown() override;
    void Cancel() override { SetOwnerFree(true); }
};

}  // namespace kova
