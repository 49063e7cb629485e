#pragma once

#include "game/data/Ids.h"
#include "game/data/design/UpgradeInfo.h"

namespace kova {

class SceneObject;
class Sprite;

struct GadgetInfo {
    static void Describe(TypeBuilder<GadgetInfo>& type);

    GadgetId id = GadgetId::Undefined;
    std::string name;  ///< In English, which is also its key in the localisation table.
    CharacterId characterId = CharacterId::Undefined;
    UpgradeInfo upgradeInfo;
};

/// The table of gadgets. Whatever is missing is none.
class GadgetInfoManager {
public:
    static const std::vector<GadgetInfo>& GetAllGadgetInfo();
    static const GadgetInfo* GetGadgetInfo(GadgetId gadgetId);
    static std::vector<GadgetInfo> GetPlayerGadgetInfo(CharacterId characterId);

    static Asset<Sprite> LoadGadgetIcon(GadgetId gadgetId);
    static Ref<SceneObject> LoadGadgetTemplate(GadgetId gadgetId);
};

}  // namespace kova
