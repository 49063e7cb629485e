/*
 * Keeps the tally of red packets and shows it on the HUD. Packets raise the total as they register
 * and the collected count as they are counted; the new count goes through SetCollectedAngpaoCount,
 * which updates the panel, if there is one, and may schedule the completion event. Separately,
 * changes of game state are reported to analytics.
 */
#include "game/modes/cny/CNYLevelManager.h"

#include "engine/ui/Label.h"
#include "game/data/run/GameManager.h"
#include "game/services/analytics/CustomAnalyticsManager.h"

namespace kova {

KOVA_TYPE(CNYLevelManager, Component) {
    KOVA_FIELDS(totalAngpaoCount, onCollectedAllPackets, delayInvoke);
    KOVA_PROPERTY(collectedAngpaoCount_, SetCollectedAngpaoCount);
    KOVA_METHODS(InvokeEvent);
}

void CNYLevelManager::OnFirstFrame() {
    GameManager::instance()->GameStateChangedEvent.Subscribe(this, [](GameState state) {
        const GameManager& game = *GameManager::instance();
        CustomAnalyticsManager::SendSpecialMissionEvent(AnalyticsName, SnakeCaseAnalyticsName, state,
                                                        game.levelClearTime(), game.revivalCount);
    });
}

void CNYLevelManager::SetCollectedAngpaoCount(int count) {
    collectedAngpaoCount_ = count;
    if (const auto panel = CNYAngpaoPanelController::instance()) panel->SetAngpaoCount(count);
    // With 8 packets, counts 1 to 7 schedule nothing and 8 calls InvokeEvent after delayInvoke. An
    // empty reaction list needs no call.
    if (HasCollectedAllAngpao() && !onCollectedAllPackets.isEmpty()) CallLater(delayInvoke, [this] { InvokeEvent(); });
}

KOVA_TYPE(CNYAngpao, MissionPacket) {}

void CNYAngpao::OnRegistered() { ++CNYLevelManager::instance()->totalAngpaoCount; }

void CNYAngpao::OnCounted() {
    CNYLevelManager& manager = *CNYLevelManager::instance();
    manager.SetCollectedAngpaoCount(manager.collectedAngpaoCount() + 1);
}

KOVA_TYPE(CNYAngpaoPanelController, Component) {
    KOVA_FIELDS(textAngpaoCount);
    KOVA_PROPERTY(angpaoCount_, SetAngpaoCount);
}

void CNYAngpaoPanelController::OnFirstFrame() { Start(ShowFirstCount()); }

Routine CNYAngpaoPanelController::ShowFirstCount() {
    // Packets have to register before the text is made, or the total shown would be too low.
    co_await NextPhysicsStep();
    SetAngpaoCount(0);
}

void CNYAngpaoPanelController::SetAngpaoCount(int count) {
    angpaoCount_ = count;
    textAngpaoCount->SetText(fmt::format("{}/{}", count, CNYLevelManager::instance()->totalAngpaoCount));
}

}  // namespace kova
