/*
 * Turns requests for common events into entries in the queue of GameEventManager. Intros,
 * tutorials and dialogs are first asked for by a specific name; if PlayEvent reports failure, the
 * generic event is queued instead, and an initialiser gives it the name or flag it needs. Door and
 * switch close-ups have just the generic form and get their target in the same way.
 */
#include "game/events/framework/GenericGameEventPlayer.h"

#include "game/events/framework/CloseUpEvents.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GenericEvents.h"
#include "game/level/switching/Door.h"

namespace kova {

namespace {

/// An initialiser that writes one field. It throws for an event of another class, which is then not queued.
template <class EventClass, class T>
GameEventManager::Initializer Setting(T EventClass::* field, std::type_identity_t<T> value) {
    return [=](GameEventObject& event) { dynamic_cast<EventClass&>(event).*field = value; };
}

GameEventManager& Queue() { return *GameEventManager::instance(); }

}  // namespace

void GenericGameEventPlayer::PlayLevelIntroEvent(bool skipIntroDialog, std::string_view sceneName) {
    // One initialiser serves both attempts, so a level's own intro obeys the skip flag too, and
    // must derive from LevelIntroEvent for the cast to work. For the scene "Cave" the first name
    // tried is "LevelIntro_Cave".
    const auto setUp = Setting(&LevelIntroEvent::skipIntroDialog, skipIntroDialog);
    if (Queue().PlayEvent(fmt::format("{}{}", PrefixLevelIntroEventName, sceneName), setUp)) return;
    Queue().PlayEvent(GenericLevelIntroEventName, setUp);
}

void GenericGameEventPlayer::PlayTutorialEvent(std::string_view tutorialName) {
    // No initialiser goes with the specific event, so it keeps the tutorialName it already has.
    if (Queue().PlayEvent(tutorialName)) return;
    Queue().PlayEvent(GenericTutorialEventName, Setting(&TutorialEvent::tutorialName, std::string(tutorialName)));
}

void GenericGameEventPlayer::PlayDialogEvent(std::string_view dialogInfoName) {
    if (Queue().PlayEvent(dialogInfoName)) return;
    Queue().PlayEvent(GenericDialogEventName, Setting(&DialogEvent::dialogInfoName, std::string(dialogInfoName)));
}

void GenericGameEventPlayer::PlayGadgetMenuTutorialEvent() { Queue().PlayEvent(GadgetMenuTutorialEventName); }

void GenericGameEventPlayer::PlayDoorOpenEvent(GenericDoor& door, bool isOpened) {
    Queue().PlayEvent(GenericDoorOpenEventName, [&](GameEventObject& event) {
        // Only notes the door and the wanted state in the event; the door itself is not touched
        // here.
        auto& closeUp = dynamic_cast<GenericDoorOpenEvent&>(event);
        closeUp.target = door;
        closeUp.isOpened = isOpened;
    });
}

void GenericGameEventPlayer::PlaySwitchToggleEvent(SceneObject& target, bool isOn) {
    Queue().PlayEvent(GenericSwitchToggleEventName, [&](GameEventObject& event) {
        auto& closeUp = dynamic_cast<GenericSwitchToggleEvent&>(event);
        closeUp.target = target;
        closeUp.isOn = isOn;
    });
}

}  // namespace kova
