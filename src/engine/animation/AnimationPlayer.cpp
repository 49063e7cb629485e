#include "engine/animation/AnimationPlayer.h"

namespace kova {
namespace {

AppState<std::vector<Ref<AnimationPlayer>>> players;

}  // namespace

KOVA_TYPE(AnimationPlayer, Component) { KOVA_FIELDS(speed, usesRealTime); }

void AnimationPlayer::OnActivated() {
    if (!std::exchange(isListed_, true)) players->push_back(this);
}

void AnimationPlayer::AdvanceAll() {
    std::erase_if(*players, [](const Ref<AnimationPlayer>& player) {
        return !player || !(player->isListed_ = player->isLive());
    });
    // By index: a player that a clip switches on joins the list, and is posed before it is first seen.
    for (std::size_t i = 0; i < players->size(); ++i) {
        AnimationPlayer* player = (*players)[i].get();
        if (!player || !player->isLive()) continue;
        const float seconds = player->usesRealTime ? Time::unscaledDelta() : Time::delta();
        Guarded(player, "animation", [&] { player->Advance(seconds * player->speed); });
    }
}

}  // namespace kova
