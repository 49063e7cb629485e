#pragma once

#include "engine/scene/Component.h"
#include "game/data/Ids.h"

namespace kova {

struct GadgetInfo;
class PlayerSpawner;

/// Lends a character gadgets for this level only: they show in the gadget menu and fill his free slots.
/// The saved loadout stays as it is.
class TemporaryGadget : public Component {
public:
    static void Describe(TypeBuilder<TemporaryGadget>& type);

    CharacterId characterId = CharacterId::Undefined;
    bool UnlockCustomGadget = false;  ///< Lend only those in `GadgetsId`, and not all of his.
    std::vector<GadgetId> GadgetsId;
    Ref<PlayerSpawner> playerSpawner;
    int customGadgetLevel = 1;
    bool applyCustomStatsToGadgets = false;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Unlock(const GadgetInfo& gadgetInfo);

    std::vector<GadgetId> temporaryUnlockedGadgets_;
};

/// A debugging aid: equips the selected character with one gadget at level 1. This does reach the saved loadout.
class TestingGadget : public Component {
public:
    static void Describe(TypeBuilder<TestingGadget>& type);

    GadgetId gadgetId = GadgetId::Undefined;
    int gadgetSlot = 0;

    void OnFirstFrame() override;
};

}  // namespace kova
