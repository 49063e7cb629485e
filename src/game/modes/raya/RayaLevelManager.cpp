/*
 * Keeps a mission's green packet tally and puts it on the HUD. A packet raises the total when it
 * registers and the collected count when it is taken; the manager hands each new count to the
 * panel, which reads the total back from the manager. Reaching the total schedules the mission's
 * reactions, and game state changes are reported to analytics.
 */
#include "game/modes/raya/RayaLevelManager.h"

#include "engine/ui/Label.h"
#include "game/data/run/GameManager.h"
#include "game/services/analytics/CustomAnalyticsManager.h"

namespace kova {

KOVA_TYPE(RayaLevelManager, Component) {
    KOVA_FIELDS(totalGreenPacketCount, onCollectedAllPackets, delayInvoke);
    KOVA_PROPERTY(collectedGreenPacketCount_, SetCollectedGreenPacketCount);
    KOVA_METHODS(InvokeEvent);
}

void RayaLevelManager::OnFirstFrame() {
    GameManager::instance()->GameStateChangedEvent.Subscribe(this, [](GameState state) {
        const GameManager& game = *GameManager::instance();
        CustomAnalyticsManager::SendSpecialMissionEvent(AnalyticsName, {}, state, game.levelClearTime(),
                                                        game.revivalCount);
    });
}

void RayaLevelManager::SetCollectedGreenPacketCount(int count) {
    collectedGreenPacketCount_ = count;
    if (const auto panel = RayaGreenPacketPanelController::instance()) panel->SetGreenPacketCount(count);
    // With 8 packets, the counts 1 to 7 schedule nothing and the eighth, 8 >= 8, does.
    if (HasCollectedAllPackets() && !onCollectedAllPackets.isEmpty()) CallLater(delayInvoke, [this] { InvokeEvent(); });
}

KOVA_TYPE(RayaGreenPacket, MissionPacket) {}

// The manager must exist before a packet registers, as its instance is used untested.
void RayaGreenPacket::OnRegistered() { ++RayaLevelManager::instance()->totalGreenPacketCount; }

void RayaGreenPacket::OnCounted() {
    RayaLevelManager& manager = *RayaLevelManager::instance();
    manager.SetCollectedGreenPacketCount(manager.collectedGreenPacketCount() + 1);
}

KOVA_TYPE(RayaGreenPacketPanelController, Component) {
    KOVA_FIELDS(textGreenPacketCount);
    KOVA_PROPERTY(greenPacketCount_, SetGreenPacketCount);
}

void RayaGreenPacketPanelController::OnFirstFrame() { Start(ShowFirstCount()); }

Routine RayaGreenPacketPanelController::ShowFirstCount() {
    co_await NextPhysicsStep();
    SetGreenPacketCount(0);
}

void RayaGreenPacketPanelController::SetGreenPacketCount(int count) {
    greenPacketCount_ = count;
    // Read afresh each time, so packets registered since the last update are included.
    const int total = RayaLevelManager::instance()->totalGreenPacketCount;
    textGreenPacketCount->SetText(fmt::format("{}/{}", count, total));
}

}  // namespace kova
