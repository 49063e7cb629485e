#pragma once

#include "game/entities/control/EntityActionController.h"

namespace kova {

class PlayerEntity;

/// A player's actions: it reads that player's buttons, and keeps its gadget slots in step with the saved loadout.
class PlayerActionController : public EntityActionController {
public:
    static void Describe(TypeBuilder<PlayerActionController>& type);

    Ref<PlayerEntity> playerEntity;
    bool shouldApplySavedStats = true;

    std::string GetInputControllerId() const override;

protected:
    void OnCreate() override;
    void OnGadgetEquipped(GadgetId gadgetId, int index) override { SaveSlot(index, gadgetId); }
    void OnGadgetRemoved(int index) override { SaveSlot(index, GadgetId::Undefined); }

private:
    std::vector<GadgetId>* FindSavedLoadout() const;
    void SaveSlot(int index, GadgetId gadgetId);
};

}  // namespace kova
