#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "game/data/Ids.h"
#include "game/framework/Singleton.h"

namespace kova {

class Image;

/// A hero's portrait in the store.
class PlayerToggleButton : public Button {
public:
    static void Describe(TypeBuilder<PlayerToggleButton>& type);

    CharacterId playerId = CharacterId::Undefined;
    Ref<Image> icon;
    bool isSelected = false;

    void OnFirstFrame() override;
};

/// Decides whose goods the store lists. A tapped portrait trades places with the one in the spotlight.
class StorePlayerSelectionPanelController : public Singleton<StorePlayerSelectionPanelController> {
public:
    static void Describe(TypeBuilder<StorePlayerSelectionPanelController>& type);

    std::vector<Ref<PlayerToggleButton>> playerToggleButtons;  ///< The first starts selected, debuted or not.
    Ref<SceneObject> selectedPlayerToggleButtonPositioner;
    float selectedPlayerToggleButtonScale = 1.2f;
    float playerToggleButtonTweenDuration = 0.3f;

    Event<CharacterId> PlayerSelectedEvent;

    CharacterId selectedPlayerId() const;
    void SelectPlayerToggleButton(Ref<PlayerToggleButton> button);  ///< Ignored while portraits are moving.

    void OnFirstFrame() override;

private:
    void Send(PlayerToggleButton& button, Vec3 place, float scale);

    Ref<PlayerToggleButton> selectedPlayerToggleButton_;
    Tween playerToggleButtonTweenSequence_;
};

}  // namespace kova
