/*
 * Switches invisibility on the owner and a held list of renderers together. Initialize or
 * FindModelRenderer fills the list, and TogglePower walks it.
 */
#include "game/entities/abilities/Ability_Invisible.h"

#include "game/entities/Entity.h"
#include "game/entities/EntityModel.h"
#include "game/gadgets/gadgets/InvisibleRenderer.h"

namespace kova {

KOVA_TYPE(Ability_Invisible, LastingAbility) {
    KOVA_FIELDS(targetModel);
    KOVA_METHODS(FindModelRenderer);
}

void Ability_Invisible::Initialize() {
    LastingAbility::Initialize();
    if (targetModel) invisibleRenderers_ = targetModel->GetAllInChildren<InvisibleRenderer>();
}

// Replaces the list without applying the present state; the new renderers follow at the next
// TogglePower.
void Ability_Invisible::FindModelRenderer(EntityModel& model) {
    invisibleRenderers_ = model.GetAllInChildren<InvisibleRenderer>();
}

void Ability_Invisible::TogglePower(bool active) {
    owner->SetInvisible(active);
    for (const Ref<InvisibleRenderer>& renderer : invisibleRenderers_) renderer->SetInvisible(active);
}

}  // namespace kova
