#pragma once

#include "game/data/Ids.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class Button;
class Label;
class PlayerCronPanelController;
struct ArenaInfo;

/// Asks for the arena's fee, and on Start takes it and goes in with the chosen fighter.
class ArenaEntranceDialogController : public UIViewController {
public:
    static void Describe(TypeBuilder<ArenaEntranceDialogController>& type);

    Ref<PlayerCronPanelController> playerCronPanelController;
    Ref<Label> textEntranceFee;
    Ref<Button> buttonStart;

    const std::shared_ptr<ArenaInfo>& arenaInfo() const { return arenaInfo_; }
    CharacterId characterId() const { return characterId_; }

    using UIViewController::Show;
    void Show(std::shared_ptr<ArenaInfo> arenaInfo, CharacterId characterId);
    void Close() override;
    /// Does nothing while a scene change is under way, so that a second tap does not pay twice.
    void EnterArena();

private:
    std::shared_ptr<ArenaInfo> arenaInfo_;
    CharacterId characterId_ = CharacterId::Undefined;
};

}  // namespace kova
