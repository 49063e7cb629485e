/*
 * Moves the fight from one floor to another: the old floor sinks away while a copy of the next
 * template comes down from above. ArenaPlatform does its own sliding and passes on a player's
 * entry into its warp point; ArenaPlatformManager finds templates, keeps the current floor and
 * runs the switch. Initialize has to come first, since a switch starts from the current floor. The
 * switch is a coroutine that polls a flag for the player's entry and isTransitioning on both
 * floors for the end of the slides.
 */
#include "game/modes/arena/ArenaPlatforms.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/relays/CollisionMessageRelay.h"

namespace kova {

KOVA_TYPE(ArenaPlatform, Component) {
    KOVA_FIELDS(type, warpPoint, surfacePositionOffsetY, enemySpawnRadiusMin, enemySpanwRadiusMax);
    KOVA_METHODS(ActivateWarpPoint, DeactivateWarpPoint);
}

void ArenaPlatform::OnFirstFrame() {
    warpPoint->Get<CollisionMessageRelay>()->TriggerEnterEvent.Subscribe(this, &ArenaPlatform::OnEnterWarpPoint);
}

void ArenaPlatform::ActivateWarpPoint() { warpPoint->SetActive(true); }

void ArenaPlatform::DeactivateWarpPoint() { warpPoint->SetActive(false); }

void ArenaPlatform::OnEnterWarpPoint(CollisionMessageRelay&, Collider& collider) {
    if (const Ref<PlayerEntity> player = collider.Get<PlayerEntity>()) PlayerEnterWarpPointEvent(*this, *player);
}

// The floor's present local position is the destination, so it must be in its final place before
// this runs. It starts TransitionHeight above that: a floor at height 0 goes from 50 to 0 in 3
// seconds.
Routine ArenaPlatform::TransitionIn() {
    isTransitioning_ = true;
    const Vec3 place = object().localPosition();
    co_await Tween::MoveLocal(object(), place, TransitionDuration).From(place + kUp * TransitionHeight);
    isTransitioning_ = false;
}

Routine ArenaPlatform::TransitionOut() {
    isTransitioning_ = true;
    co_await Tween::MoveLocal(object(), object().localPosition() - kUp * TransitionHeight, TransitionDuration);
    isTransitioning_ = false;
}

KOVA_TYPE(ArenaPlatformManager, Component) { KOVA_FIELDS(platformTemplates); }

void ArenaPlatformManager::BuildLookup() {
    auto& lookup = lookup_.emplace();
    for (const Ref<ArenaPlatform>& platform : platformTemplates) {
        if (platform) lookup[platform->type] = platform;
    }
}

void ArenaPlatformManager::Initialize(ArenaPlatformType platformType) {
    BuildLookup();
    currentPlatform_ = CreatePlatform(platformType);
    UpdatePathfinding();
}

// Gives null when no template has the type. The lookup is built on demand, so this also works
// before Initialize.
Ref<ArenaPlatform> ArenaPlatformManager::GetPlatformTemplate(ArenaPlatformType platformType) {
    if (!lookup_) BuildLookup();
    const auto found = lookup_->find(platformType);
    return found == lookup_->end() ? nullptr : found->second;
}

Ref<ArenaPlatform> ArenaPlatformManager::CreatePlatform(ArenaPlatformType platformType) {
    const Ref<ArenaPlatform> original = GetPlatformTemplate(platformType);
    if (!original) {
        Log::Error("The arena has no {} platform.", EnumName(platformType));
        return nullptr;
    }
    return Instantiate(original);
}

void ArenaPlatformManager::DestroyPlatform(const Ref<ArenaPlatform>& platform) {
    if (platform) platform->object().Destroy();
}

void ArenaPlatformManager::UpdatePathfinding() {
    if (const Ref<Navigation> navigation = Navigation::current()) navigation->Rebuild();
}

void ArenaPlatformManager::TogglePlayerControllability(const Ref<PlayerEntity>& player, bool canControl) {
    PlayerCharactersManager::instance()->TogglePlayerControllability(player, canControl);
}

void ArenaPlatformManager::OnPlayerEnterWarpPoint(ArenaPlatform&, PlayerEntity&) { playerEnteredWarpPoint_ = true; }

Routine ArenaPlatformManager::StartSwitchPlatformSequence(ArenaPlatformType newPlatformType) {
    isSwitchingPlatform_ = true;
    currentPlatform_->ActivateWarpPoint();
    co_await NextFrame();

    // The flag is still true from an earlier switch, and would end the wait below at once.
    playerEnteredWarpPoint_ = false;
    currentPlatform_->PlayerEnterWarpPointEvent.Subscribe(this, &ArenaPlatformManager::OnPlayerEnterWarpPoint);
    co_await Until([this] { return playerEnteredWarpPoint_; });
    currentPlatform_->PlayerEnterWarpPointEvent.Unsubscribe(this, &ArenaPlatformManager::OnPlayerEnterWarpPoint);

    const Ref<PlayerEntity> player = PlayerCharactersManager::instance()->selectedPlayer();
    TogglePlayerControllability(player, false);
    // The fighter is inactive while the floors move, as neither is in place to stand on.
    player->object().SetActive(false);
    co_await NextFrame();

    const Ref<ArenaPlatform> next = CreatePlatform(newPlatformType);
    Start(currentPlatform_->TransitionOut());
    Start(next->TransitionIn());
    // The old floor has to stay current until both slides end, because this condition reads it on
    // each check; only then is it destroyed and replaced.
    co_await Until([this, next] { return !currentPlatform_->isTransitioning() && !next->isTransitioning(); });
    DestroyPlatform(currentPlatform_);
    currentPlatform_ = next;
    // Paths are rebuilt once the new floor has come to rest, so that they fit its final position.
    UpdatePathfinding();

    // Moved while still inactive, so the fighter reappears on the new floor, and gets control back
    // last.
    player->object().SetPosition(currentPlatform_->warpPoint->position());
    player->object().SetActive(true);
    TogglePlayerControllability(player, true);
    co_await NextFrame();

    isSwitchingPlatform_ = false;
}

}  // namespace kova
