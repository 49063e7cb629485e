#pragma once

#include "game/data/Ids.h"
#include "game/data/save/SaveRecords.h"
#include "game/ui/arena/ArenaFiguresView.h"
#include "game/ui/hub/GameModesPanelController.h"

namespace kova {

class ArenaEntranceDialogController;
class ArenaRankingPanelController;
class Button;
class Image;
class Label;
class Toggle;
struct ArenaInfo;

/// The player's record in one arena, beside their level.
class ArenaInfoPanelController : public ArenaFiguresView {
public:
    static void Describe(TypeBuilder<ArenaInfoPanelController>& type);

    const ArenaRecord& arenaRecord() const { return arenaRecord_; }

    using UIViewController::Initialize;
    void Initialize(const ArenaRecord& arenaRecord);

private:
    ArenaRecord arenaRecord_;
};

/// Marks a tab toggle with the page it opens.
class ArenaMenuToggleTag : public Component {
public:
    static void Describe(TypeBuilder<ArenaMenuToggleTag>& type);

    Ref<UIViewController> targetViewController;
};

/// The tabs of the arena view: the record and the ranking. It keeps the tab the player chose.
class ArenaMenuPanelController : public Component {
public:
    static void Describe(TypeBuilder<ArenaMenuPanelController>& type);

    Ref<ArenaInfoPanelController> arenaInfoPanelController;
    Ref<ArenaRankingPanelController> arenaRankingPanelController;
    std::vector<Ref<UIViewController>> viewControllers;
    Ref<Toggle> initialSelectedToggle;

    bool isInitialized() const { return isInitialized_; }

    void Initialize(const ArenaInfo& arenaInfo);
    void OnMenuToggle(Toggle& sender);
    void Switch(const Ref<UIViewController>& targetViewController);

private:
    bool isInitialized_ = false;
};

/// The arena's name and picture.
class ArenaSelectionPanelController : public Component {
public:
    static void Describe(TypeBuilder<ArenaSelectionPanelController>& type);

    Ref<Label> textArenaName;
    Ref<Image> imageArenaPreview;

    const std::shared_ptr<ArenaInfo>& arenaInfo() const { return arenaInfo_; }
    void Initialize(std::shared_ptr<ArenaInfo> arenaInfo);

private:
    std::shared_ptr<ArenaInfo> arenaInfo_;
};

/// Chooses the fighter among those of the arena's whom the player has met. With none met, nobody is chosen.
class ArenaCharacterSelectionPanelController : public Component {
public:
    static void Describe(TypeBuilder<ArenaCharacterSelectionPanelController>& type);

    Ref<Image> imageSelection;
    Ref<Button> buttonPrevious;
    Ref<Button> buttonNext;

    const std::shared_ptr<ArenaInfo>& arenaInfo() const { return arenaInfo_; }
    int selectedIndex() const { return selectedIndex_; }
    const std::vector<CharacterId>& selectableCharacterIds() const { return selectableCharacterIds_; }
    /// `Undefined` while there is nobody to choose.
    CharacterId selectedCharacterId() const;

    void Initialize(std::shared_ptr<ArenaInfo> arenaInfo);
    void SelectCharacter(int index);
    void SelectNextCharacter();
    void SelectPreviousCharacter();

private:
    std::shared_ptr<ArenaInfo> arenaInfo_;
    int selectedIndex_ = 0;
    std::vector<CharacterId> selectableCharacterIds_;
};

/// The arena's view in the hub.
class ArenaModePanelController : public GameModeViewController {
public:
    static void Describe(TypeBuilder<ArenaModePanelController>& type);

    Ref<ArenaMenuPanelController> arenaMenuPanelController;
    Ref<ArenaSelectionPanelController> arenaSelectionPanelController;
    Ref<ArenaCharacterSelectionPanelController> arenaCharacterSelectionPanelController;
    Ref<ArenaEntranceDialogController> arenaEntranceDialogController;

    const std::shared_ptr<ArenaInfo>& arenaInfo() const { return arenaInfo_; }

    /// None, when the arena list could not be read, leaves the panels empty.
    void SelectArena(std::shared_ptr<ArenaInfo> arenaInfo);
    /// Does nothing without an arena and a fighter.
    void PromptEnterArena();

    void OnFirstFrame() override;

private:
    std::shared_ptr<ArenaInfo> arenaInfo_;
};

}  // namespace kova
