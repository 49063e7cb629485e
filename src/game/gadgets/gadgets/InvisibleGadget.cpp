/*
 * Switches the owner's invisibility, the materials of the model's renderers and the HUD view
 * together whenever the toggle changes. The renderers are collected on Initialize and again after
 * each model change, because the toggle acts on that stored list. Usage time is counted on each
 * tick that begins with the gadget active.
 */
#include "game/gadgets/gadgets/InvisibleGadget.h"

#include "engine/physics/Collider.h"
#include "game/data/save/SaveRecords.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCostumeController.h"
#include "game/entities/squad/PlayerModel.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/gadgets/InvisibleRenderer.h"
#include "game/level/movers/ObjectCarrier.h"
#include "game/ui/hud/EnergyVisionViewController.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_PLAIN_TYPE(InvisibleGadget, ToggleGadget);

void InvisibleGadget::Initialize(Ref<SceneObject> player) {
    ToggleGadget::Initialize(player);
    playerCollider_ = player->Get<Collider>();

    auto& modelSet = ownerEntity->playerCostumeController->PlayerModelSetEvent;
    // Initialize can run twice on the same gadget. Removing the handler first keeps it from being
    // subscribed twice.
    modelSet.Unsubscribe(this, &InvisibleGadget::CollectRenderers);
    modelSet.Subscribe(this, &InvisibleGadget::CollectRenderers);
    CollectRenderers();
}

void InvisibleGadget::CollectRenderers() {
    if (const auto model = ownerEntity->playerCostumeController->selectedPlayerModel()) {
        // Inactive children are included, so that a part shown later has the right material as
        // well.
        invisibleRenderers_ = model->GetAllInChildren<InvisibleRenderer>(Inactive::Include);
    }
}

void InvisibleGadget::Tick() {
    if (isActivated()) CountInStatistics(&GameStatistics::usageTime_Camofur, drainTime());
    ToggleGadget::Tick();
}

void InvisibleGadget::OnToggled(bool isOn) {
    ownerEntity->SetInvisible(isOn);
    // Comes after SetInvisible(false), so that zones which notice her again find her visible.
    if (!isOn) Reappear();
    for (const Ref<InvisibleRenderer>& renderer : invisibleRenderers_) {
        // A renderer may have been destroyed since the list was made.
        if (renderer) renderer->SetInvisible(isOn);
    }

    const auto hud = GameUIManager::instance();
    if (hud && hud->invisibleViewController) hud->invisibleViewController->ToggleActive(isOn);
    if (isOn) ReportGadgetUse(gadgetId);
}

// Zones that let her in unseen must notice her afresh. Her carrier will too, so she steps off it first.
void InvisibleGadget::Reappear() {
    for (const auto& passenger : ownerEntity->GetAll<ObjectCarrierPassenger>()) passenger->RemoveFromCarrier();
    playerCollider_->SetEnabled(false);
    playerCollider_->SetEnabled(true);
}

}  // namespace kova
