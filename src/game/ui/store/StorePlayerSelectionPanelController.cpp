/*
 * Keeps one hero selected in the store and moves the portraits to match. The first frame hides
 * heroes that haven't debuted, subscribes to taps on the others and selects the first button. An
 * accepted selection sets up the animated swap and then raises PlayerSelectedEvent, which the
 * store pages use to change their lists.
 */
#include "game/ui/store/StorePlayerSelectionPanelController.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/data/save/GameDataManager.h"

namespace kova {

KOVA_TYPE(PlayerToggleButton, Button) { KOVA_FIELDS(playerId, icon); }

void PlayerToggleButton::OnFirstFrame() {
    Button::OnFirstFrame();
    icon->SetSprite(PlayerInfoManager::LoadPlayerIcon(playerId));
}

KOVA_TYPE(StorePlayerSelectionPanelController, Component) {
    KOVA_FIELDS(playerToggleButtons, selectedPlayerToggleButtonPositioner, selectedPlayerToggleButtonScale,
                playerToggleButtonTweenDuration);
}

CharacterId StorePlayerSelectionPanelController::selectedPlayerId() const {
    return selectedPlayerToggleButton_ ? selectedPlayerToggleButton_->playerId : CharacterId::Undefined;
}

void StorePlayerSelectionPanelController::OnFirstFrame() {
    for (const Ref<PlayerToggleButton>& button : playerToggleButtons) {
        const bool hasDebuted = GameDataManager::gameData()->IsCharacterDebuted(button->playerId);
        button->object().SetActive(hasDebuted);
        if (hasDebuted) button->onClick.Subscribe(this, [this, button] { SelectPlayerToggleButton(button); });
    }
    // This first selection raises the event as well; a page that subscribes later has to ask
    // selectedPlayerId().
    SelectPlayerToggleButton(playerToggleButtons.at(0));
}

void StorePlayerSelectionPanelController::SelectPlayerToggleButton(Ref<PlayerToggleButton> button) {
    // A portrait's position is read as its partner's destination, so a swap begun in mid-flight
    // would leave the two in the wrong places.
    if (button == selectedPlayerToggleButton_ || playerToggleButtonTweenSequence_.isPlaying()) return;

    playerToggleButtonTweenSequence_ = Tween::Sequence(this);
    // On the first selection there is no previous portrait, so only the new one moves.
    if (const Ref<PlayerToggleButton> previous = std::exchange(selectedPlayerToggleButton_, button)) {
        previous->isSelected = false;
        Send(*previous, button->position(), 1);
    }
    button->isSelected = true;
    Send(*button, selectedPlayerToggleButtonPositioner->position(), selectedPlayerToggleButtonScale);
    // Raised after the new button is stored, so that a listener gets the same hero from
    // selectedPlayerId().
    PlayerSelectedEvent(button->playerId);
}

void StorePlayerSelectionPanelController::Send(PlayerToggleButton& button, Vec3 place, float scale) {
    const float duration = playerToggleButtonTweenDuration;
    // Both tweens start at 0, so a portrait moves and scales at once, and one isPlaying() covers
    // the whole swap.
    playerToggleButtonTweenSequence_.At(0, Tween::Move(button.object(), place, duration))
        .At(0, Tween::Scale(button.object(), Vec3(scale), duration));
}

}  // namespace kova
