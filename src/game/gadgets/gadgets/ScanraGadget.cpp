/*
 * Switching the gadget on or off changes slow motion, the HUD view and the owner's time scale
 * together, all from the base class's OnToggled call. The latest instance created is also
 * published for other code.
 */
#include "game/gadgets/gadgets/ScanraGadget.h"

#include "game/data/save/SaveRecords.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/gadgets/Feats.h"
#include "game/ui/hud/EnergyVisionViewController.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_TYPE(ScanraGadget, ToggleGadget) { KOVA_FIELDS(slowDownTimeScale); }

void ScanraGadget::OnCreate() {
    ToggleGadget::OnCreate();
    *instance_ = this;
}

void ScanraGadget::Tick() {
    // Counted before the base tick, which can drain the last energy and switch off, so that final
    // frame is included.
    if (isActivated()) CountInStatistics(&GameStatistics::usageTime_SCANRA, drainTime());
    ToggleGadget::Tick();
}

void ScanraGadget::OnToggled(bool isOn) {
    ToggleSlowDown(isOn);
    const auto hud = GameUIManager::instance();
    if (hud && hud->scanraViewController) hud->scanraViewController->ToggleActive(isOn);
    if (isOn) ReportGadgetUse(gadgetId);
}

void ScanraGadget::ToggleSlowDown(bool slowDown) {
    SetSlowMotion(slowDown, slowDownTimeScale);
    SetUnscaled(playerCharacterController->object(), slowDown);
}

}  // namespace kova
