/*
 * Starts the slam from a button press, provided that the owner's animator is Nessa's and no slam
 * is under way.
 */
#include "game/gadgets/gadgets/ArmorSlamGadget.h"

#include "game/entities/animators/MeleeAnimators.h"
#include "game/entities/control/EntityAnimatorController.h"

namespace kova {

KOVA_TYPE(ArmorSlamGadget, PlayerGadget) { KOVA_FIELDS(energyCost); }

bool ArmorSlamGadget::isRunning() const {
    const auto nessa = ownerAnimator().As<PlayerAnimatorController_Nessa>();
    return nessa && nessa->isSlamming();
}

void ArmorSlamGadget::OnActionButtonDown() {
    const auto nessa = ownerAnimator().As<PlayerAnimatorController_Nessa>();
    if (!nessa || nessa->isSlamming()) return;

    const bool slams = CheckEnergy(energyCost) && CanAct();
    // One result serves both ways: a refused press leaves the owner free, an accepted one holds
    // her before the clip starts.
    SetOwnerFree(!slams);
    if (!slams) return;

    SpendEnergy(energyCost);
    nessa->ExecuteArmorSlam();
}

}  // namespace kova
