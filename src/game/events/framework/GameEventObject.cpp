/*
 * Hands the event to the scene's `GameEventManager`, on its first frame when `playOnStart` is set
 * or whenever `PlayEvent` is called.
 */
#include "game/events/framework/GameEventObject.h"

#include "game/events/framework/GameEventManager.h"

namespace kova {

KOVA_TYPE(GameEventObject, Component) {
    KOVA_FIELDS(playOneTimeOnly, destroyOnEnded, playOnStart);
    KOVA_METHODS(PlayEvent);
}

void GameEventObject::OnFirstFrame() {
    if (playOnStart) PlayEvent();
}

void GameEventObject::PlayEvent() { GameEventManager::instance()->PlayEvent(*this); }

}  // namespace kova
