/*
 * Ties a barrier object and its owner's invulnerability to one toggle, so that both come and go
 * together. The first frame subscribes to the barrier's hits, which are reported as blocks, and to
 * changes of the player's model, which move the shield placeholders to the new model's attachment
 * points.
 */
#include "game/gadgets/gadgets/ForceBarrierGadget.h"

#include "game/data/save/SaveRecords.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCostumeController.h"
#include "game/entities/squad/PlayerModel.h"
#include "game/framework/transforms/FollowTransform.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/gadgets/Barrier.h"

namespace kova {

KOVA_TYPE(ForceBarrierGadget, ToggleGadget) {
    KOVA_FIELDS(barrier, shieldPlaceholder_L, shieldPlaceholder_R, invulnerableObjectLayers);
}

void ForceBarrierGadget::OnFirstFrame() {
    barrier->entityTag = ownerEntity->entityTag;
    barrier->HitEntityEvent.Subscribe(this, &ForceBarrierGadget::OnBarrierHitEntity);
    ownerEntity->playerCostumeController->PlayerModelSetEvent.Subscribe(this, &ForceBarrierGadget::OnPlayerModelSet);
    // A model may have been set before the subscription above, so the handler also runs once by
    // hand.
    OnPlayerModelSet();
}

void ForceBarrierGadget::OnPlayerModelSet() {
    const auto model = ownerEntity->playerCostumeController->selectedPlayerModel().As<PlayerModel_Dunmo>();
    // Any other model leaves the placeholders on their former targets.
    if (!model) return;
    shieldPlaceholder_L->target = model->plasmaShieldPlaceholder_L;
    shieldPlaceholder_R->target = model->plasmaShieldPlaceholder_R;
}

void ForceBarrierGadget::OnToggled(bool isOn) {
    barrier->object().SetActive(isOn);
    ownerEntity->invulnerable = isOn;
    ownerEntity->invulnerableObjectLayers = isOn ? invulnerableObjectLayers : LayerMask();
}

void ForceBarrierGadget::OnBarrierHitEntity() {
    ReportFeat(&GameStatistics::blockCount_PlasmaShield, "BlockWithPlasmaShield");
}

}  // namespace kova
