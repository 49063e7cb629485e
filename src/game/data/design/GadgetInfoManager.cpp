/*
 * Serves gadget records from one shared list read from XML: whole, by id or by character. Icons
 * and templates are loaded by paths that end in the id's enum name.
 */
#include "game/data/design/GadgetInfoManager.h"

#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "game/data/design/DesignTable.h"
#include "game/framework/ProjectConstants.h"

namespace kova {

namespace {

AppState<std::vector<GadgetInfo>> gadgets{[] { return LoadDesignTable<GadgetInfo>("Data/GadgetData", "gadget data"); }};

}  // namespace

KOVA_TYPE(GadgetInfo) { KOVA_FIELDS(id, name, characterId, upgradeInfo); }

const std::vector<GadgetInfo>& GadgetInfoManager::GetAllGadgetInfo() { return *gadgets; }

const GadgetInfo* GadgetInfoManager::GetGadgetInfo(GadgetId gadgetId) { return FindById(*gadgets, gadgetId); }

// Filters a copy of the table, so the caller may change the result while the shared list stays
// whole. Table order is kept, and a character without gadgets gets an empty vector.
std::vector<GadgetInfo> GadgetInfoManager::GetPlayerGadgetInfo(CharacterId characterId) {
    std::vector<GadgetInfo> owned = *gadgets;
    std::erase_if(owned, [&](const GadgetInfo& gadget) { return gadget.characterId != characterId; });
    return owned;
}

Asset<Sprite> GadgetInfoManager::LoadGadgetIcon(GadgetId gadgetId) {
    return Resources::Load<Sprite>(PathIn(ProjectConstants::Paths::GADGET_ICONS, EnumName(gadgetId)));
}

Ref<SceneObject> GadgetInfoManager::LoadGadgetTemplate(GadgetId gadgetId) {
    return LoadTemplate(PathIn(ProjectConstants::Paths::GADGET_TEMPLATES, EnumName(gadgetId)));
}

}  // namespace kova
