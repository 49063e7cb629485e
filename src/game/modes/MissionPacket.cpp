#include "game/modes/MissionPacket.h"

#include "game/framework/relays/VisibilityEventRelay.h"

namespace kova {

KOVA_TYPE(MissionPacket, Collectible) { KOVA_FIELDS(rendererVisibilityEventRelay, rotator, effects); }

void MissionPacket::OnCreate() {
    Collectible::OnCreate();
    OnRegistered();
    rendererVisibilityEventRelay->BecameVisibleEvent.Subscribe(
        this, &MissionPacket::OnRendererVisibilityEventRelay_BecameVisible);
    rendererVisibilityEventRelay->BecameInvisibleEvent.Subscribe(
        this, &MissionPacket::OnRendererVisibilityEventRelay_BecameInvisible);
}

void MissionPacket::Collect() {
    if (isDestroyed()) return;

    Kill({}, true);
    OnCounted();
}

void MissionPacket::OnRendererVisibilityEventRelay_BecameVisible(VisibilityEventRelay&) {
    rotator->SetEnabled(true);
    Start(ToggleEffects(true));
}

void MissionPacket::OnRendererVisibilityEventRelay_BecameInvisible(VisibilityEventRelay&) {
    rotator->SetEnabled(false);
    Start(ToggleEffects(false));  // An inactive packet starts nothing, and so leaves its effects alone.
}

// Renderers must not come and go while their visibility is being reported.
Routine MissionPacket::ToggleEffects(bool active) {
    co_await EndOfFrame();
    if (effects) effects->SetActive(active);
}

}  // namespace kova
