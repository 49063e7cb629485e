/*
 * Passes the event itself to the GameEventManager instance, either on request or on the first
 * frame when playOnStart is set.
 */
#include "game/events/GameEventObject.h"

#include "game/events/GameEventManager.h"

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
