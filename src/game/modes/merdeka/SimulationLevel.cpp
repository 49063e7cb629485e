/*
 * Keeps the tally of KOVA badges and mirrors it on the HUD: each badge raises the total when it
 * registers, and each one counted goes through the manager, which stores the new number and passes
 * it on to the panel.
 */
#include "game/modes/merdeka/SimulationLevel.h"

#include "engine/ui/Label.h"

namespace kova {

namespace MissionMerdeka {

KOVA_TYPE(SimulationLevelManager, Component) {
    KOVA_FIELDS(totalKOVABadgeCount);
    KOVA_PROPERTY(collectedKOVABadgeCount_, SetCollectedKOVABadgeCount);
}

void SimulationLevelManager::SetCollectedKOVABadgeCount(int count) {
    collectedKOVABadgeCount_ = count;
    // The number is stored first, so it holds even when there is no panel to show it.
    if (const auto panel = KOVABadgePanelController::instance()) panel->SetKOVABadgeCount(count);
}

KOVA_TYPE(KOVABadge, MissionPacket) {}

void KOVABadge::OnRegistered() { ++SimulationLevelManager::instance()->totalKOVABadgeCount; }

void KOVABadge::OnCounted() {
    SimulationLevelManager& manager = *SimulationLevelManager::instance();
    manager.SetCollectedKOVABadgeCount(manager.collectedKOVABadgeCount() + 1);
}

KOVA_TYPE(KOVABadgePanelController, Component) {
    KOVA_FIELDS(textKOVABadgeCount);
    KOVA_PROPERTY(KOVABadgeCount_, SetKOVABadgeCount);
}

void KOVABadgePanelController::OnFirstFrame() { Start(ShowFirstCount()); }

Routine KOVABadgePanelController::ShowFirstCount() {
    // The step's delay lets the badges register first: with five of them the label starts as 0/5.
    co_await NextPhysicsStep();
    SetKOVABadgeCount(0);
}

void KOVABadgePanelController::SetKOVABadgeCount(int count) {
    KOVABadgeCount_ = count;
    const int total = SimulationLevelManager::instance()->totalKOVABadgeCount;
    textKOVABadgeCount->SetText(fmt::format("{}/{}", count, total));
}

}  // namespace MissionMerdeka

}  // namespace kova
