/*
 * Keeps the squad in a map sorted by order key and marks the selected member by position in that
 * map, so adding or removing members has to correct the index. Members can join before the first
 * frame; their HUD panels and the first selection wait until then. Each later switch moves the
 * index first, then control, then camera, pad and HUD, and raises the event last. A second list,
 * not sorted by key, also remembers characters who have left the squad. Respawning and reviving
 * run as routines over several frames.
 */
#include "game/entities/squad/PlayerCharactersManager.h"

#include "game/data/run/RunState.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/level/interaction/InteractableObject.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {
namespace {

Ref<PlayerEntity> FindCharacter(const std::vector<Ref<PlayerEntity>>& players, CharacterId characterId) {
    for (const Ref<PlayerEntity>& player : players) {
        if (player && player->characterId == characterId) return player;
    }
    return nullptr;
}

}  // namespace

KOVA_TYPE(PlayerCharactersManager, Component) {
    KOVA_FIELDS(playerRespawnDelay, playerRespawnActivationDelay);
    KOVA_METHODS(SwitchNextControllableCharacter, ReviveDeadPlayers);
    type.Method<CharacterId>("SwitchPlayer", [](auto& squad, CharacterId id) { squad.SwitchPlayer(id); });
}

Ref<PlayerEntity> PlayerCharactersManager::CurrentPlayer() {
    const Ref<PlayerCharactersManager> squad = instance();
    return squad ? squad->selectedPlayer() : nullptr;
}

void PlayerCharactersManager::OnFirstFrame() {
    // From here on AddPlayer makes the HUD panel itself, which is why the loop below covers just
    // those who joined earlier.
    isInitialized_ = true;
    if (orderedPlayerList_.empty()) return;

    if (const auto hud = PlayerPanelController::instance()) {
        for (const Ref<PlayerEntity>& player : players()) hud->AddPlayerStatsPanel(player);
    }
    SwitchPlayer(0);
}

Ref<PlayerEntity> PlayerCharactersManager::selectedPlayer() const {
    // The index can outlast the members: once the last one is removed it may still be 0 while the
    // map is empty.
    if (selectedPlayerIndex_ >= std::ssize(orderedPlayerList_)) return nullptr;
    return std::next(orderedPlayerList_.begin(), selectedPlayerIndex_)->second;
}

std::vector<Ref<PlayerEntity>> PlayerCharactersManager::players() const {
    const auto members = std::views::values(orderedPlayerList_);
    return {members.begin(), members.end()};
}

// Counts places in key order, not keys: with keys 10, 20 and 30, the member at 20 has index 1.
int PlayerCharactersManager::IndexOf(const Ref<PlayerEntity>& player) const {
    const auto members = std::views::values(orderedPlayerList_);
    const auto found = std::ranges::find(members, player);
    return found == members.end() ? -1 : int(std::distance(members.begin(), found));
}

Ref<PlayerEntity> PlayerCharactersManager::GetPlayer(CharacterId characterId) const {
    return FindCharacter(allPlayers_, characterId);
}

Ref<PlayerEntity> PlayerCharactersManager::GetSelectablePlayer(CharacterId characterId) const {
    return FindCharacter(players(), characterId);
}

void PlayerCharactersManager::AddPlayer(Ref<PlayerEntity> player) {
    // One past the highest key, not the count: keys 0 and 5 give 6. An empty map has no last entry
    // to read, so it starts at 0.
    AddPlayer(player, orderedPlayerList_.empty() ? 0 : orderedPlayerList_.rbegin()->first + 1);
}

void PlayerCharactersManager::AddPlayer(Ref<PlayerEntity> player, int order) {
    // A null player or a present member is ignored without an error, so adding twice does no harm.
    if (!player || IndexOf(player) >= 0) return;
    if (orderedPlayerList_.contains(order)) {
        return Log::Error("{} cannot join the squad: the order {} is taken.", player->object().name(), order);
    }

    const Ref<PlayerEntity> selected = selectedPlayer();
    orderedPlayerList_.emplace(order, player);
    // One who left the squad and rejoins is still in this list, so the check avoids a double
    // entry.
    if (std::ranges::count(allPlayers_, player) == 0) allPlayers_.push_back(player);
    if (!isInitialized_) return;

    // A lower key pushes the selected member along. With keys 10 and 20 and index 1 selected, a
    // newcomer at 5 makes it index 2; without this the selection would slip to another character.
    if (selected) selectedPlayerIndex_ = IndexOf(selected);
    TogglePlayerControllability(player, false);
    if (const auto hud = PlayerPanelController::instance()) hud->AddPlayerStatsPanel(player);
}

void PlayerCharactersManager::RemovePlayer(Ref<PlayerEntity> player) {
    const int index = IndexOf(player);
    if (index < 0) return;

    orderedPlayerList_.erase(std::next(orderedPlayerList_.begin(), index));
    // Removing someone ahead of the selected member moves that member one place down: from index 2
    // to 1 when index 0 goes. Control stays where it was, so no switch is needed.
    if (index < selectedPlayerIndex_) {
        --selectedPlayerIndex_;
    } else if (index == selectedPlayerIndex_ && !orderedPlayerList_.empty()) {
        // The next member has moved into the freed place and takes over. If the last of three was
        // removed, min(2, 1) picks the new last one.
        SwitchPlayer(std::min(index, int(orderedPlayerList_.size()) - 1));
    }
    if (const auto hud = PlayerPanelController::instance()) hud->RemovePlayerStatsPanel(player);
}

void PlayerCharactersManager::SwitchPlayer(int index) {
    const std::vector<Ref<PlayerEntity>> members = players();
    if (index < 0 || index >= std::ssize(members)) return Log::Error("Cannot switch to a player outside the squad.");

    // Set before control is handed out, because TogglePlayerControllability asks selectedPlayer()
    // for the new selection.
    selectedPlayerIndex_ = index;
    const Ref<PlayerEntity> selected = members[index];
    for (const Ref<PlayerEntity>& member : members) TogglePlayerControllability(member, member == selected);

    HandPadAndCameraTo(*selected);
    if (const auto hud = PlayerPanelController::instance()) hud->SetActivePlayerStatsPanel(selected);
    PlayerChangedEvent(selected->characterId);
}

void PlayerCharactersManager::SwitchPlayer(CharacterId characterId) {
    if (const Ref<PlayerEntity> player = GetSelectablePlayer(characterId)) SwitchPlayer(player);
}

// A non-member gives -1, which the index overload logs as an error and otherwise ignores.
void PlayerCharactersManager::SwitchPlayer(Ref<PlayerEntity> player) { SwitchPlayer(IndexOf(player)); }

void PlayerCharactersManager::SwitchNextControllableCharacter() {
    const int count = int(orderedPlayerList_.size());
    // Wraps round: from index 2 of 3, (2 + 1) % 3 is 0. A lone member isn't selected again, so no
    // event is raised.
    if (count > 1) SwitchPlayer((selectedPlayerIndex_ + 1) % count);
}

void PlayerCharactersManager::HandPadAndCameraTo(PlayerEntity& player) {
    if (const auto camera = MainCameraController::instance()) camera->SetTarget(player.object());
    if (const auto pad = VirtualPadController::instance()) {
        pad->ChangeVirtualPad(player.virtualPadType);
        pad->UpdatePrimaryActionButton();
        pad->UpdateGadgetButtons();
    }
}

void PlayerCharactersManager::TogglePlayerControllability(Ref<PlayerEntity> player, bool canControl) {
    EntityCharacterController& movement = *player->characterController;
    EntityActionController& actions = *player->actionController;
    movement.canControl = canControl;
    actions.SetEnabled(canControl);
    // A character that gains control is moved by its mover again, not by the rigid body.
    if (canControl) return movement.TogglePhysics(false);

    // Clears the direction still held, which would otherwise keep steering a character that no
    // longer reads the stick.
    movement.CancelMovementInput();
    const Ref<InteractableObject> carried = actions.GetInteractingTarget();
    // If this character is interacting with the very one now selected, such as by carrying them,
    // the interaction ends so that the selected one is released.
    if (carried && selectedPlayer() && carried->Get<PlayerEntity>() == selectedPlayer()) actions.ForceEndInteraction();
}

void PlayerCharactersManager::SwapEntity(Ref<PlayerEntity> currentEntity, Ref<PlayerEntity> otherEntity,
                                         bool preserveCurrentEntityStats) {
    const int index = IndexOf(currentEntity);
    if (!currentEntity || !otherEntity || currentEntity == otherEntity || index < 0) return;

    // The new body takes over the old one's map entry, so the order key, the other members' places
    // and the selected index all stay valid.
    std::next(orderedPlayerList_.begin(), index)->second = otherEntity;
    std::erase(allPlayers_, currentEntity);
    allPlayers_.push_back(otherEntity);

    if (preserveCurrentEntityStats) otherEntity->CopyStats(*currentEntity);
    otherEntity->object().SetPose(currentEntity->position(), currentEntity->rotation());
    otherEntity->object().SetActive(true);
    currentEntity->object().SetActive(false);
    if (const auto hud = PlayerPanelController::instance()) hud->SwapPlayerStatsPanel(currentEntity, otherEntity);

    const bool isSelected = index == selectedPlayerIndex_;
    if (isSelected) HandPadAndCameraTo(*otherEntity);
    // The new body gets control only if the old one was selected. Unlike a switch, a swap raises
    // no PlayerChangedEvent.
    TogglePlayerControllability(otherEntity, isSelected);
}

void PlayerCharactersManager::RespawnPlayer(Ref<PlayerEntity> player, int respawnDamage) {
    // Returns at once; the waits happen in the routine. Code that must know when the respawn is
    // over can await RespawningPlayer instead.
    Start(RespawningPlayer(player, respawnDamage));
}

Routine PlayerCharactersManager::RespawningPlayer(Ref<PlayerEntity> player, int respawnDamage) {
    co_await Seconds(playerRespawnDelay);
    co_await player->Respawn(playerRespawnActivationDelay, respawnDamage, false);
}

void PlayerCharactersManager::RevivePlayer(Ref<PlayerEntity> player) { Start(RevivingPlayer(player)); }

// A revived hero comes back where the foes that took him down may still be firing. He is spared as after a hurt, and
// the window is held open while the ready view shows, so that it runs its whole length once play goes on: time for him
// to see where he stands before the next hit lands.
Routine PlayerCharactersManager::RevivingPlayer(Ref<PlayerEntity> player) {
    co_await player->Respawn(playerRespawnActivationDelay, 0, true);
    // The character may be gone after any wait, so the reference is tested again on each pass and
    // once more after the loop.
    while (player && !IsLevelBeingPlayed()) {
        player->OpenDamageWindow();
        co_await NextFrame();
    }
    if (player) player->OpenDamageWindow();
}

void PlayerCharactersManager::ReviveDeadPlayers() {
    // Works on a copy of the member list, and the revivals run side by side rather than one after
    // another.
    for (const Ref<PlayerEntity>& player : players()) {
        if (player->hp() <= 0) RevivePlayer(player);
    }
}

}  // namespace kova
