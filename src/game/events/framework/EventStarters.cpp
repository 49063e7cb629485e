/*
 * Starts events through GameEventManager, at set moments of the scene's start or when a player
 * character enters a zone. A zone entry leads through an optional delay to TriggerEvent, which can
 * also be called directly. The dialog and tutorial triggers reuse that path with a fixed event
 * name and fill in their own content through OnGameEventInitialization.
 */
#include "game/events/framework/EventStarters.h"

#include "engine/physics/Collider.h"
#include "game/entities/PlayerEntity.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GenericEvents.h"
#include "game/events/framework/GenericGameEventPlayer.h"

namespace kova {

KOVA_ENUM(GameEventPlayTime, OnCreate, OnFirstFrame, AfterFirstPhysicsStep);

Routine SceneStartListener::AnnounceLaterMoments() {
    OnMoment(GameEventPlayTime::OnFirstFrame);
    co_await NextPhysicsStep();
    OnMoment(GameEventPlayTime::AfterFirstPhysicsStep);
}

KOVA_TYPE(GameEventPlayer, Component) {
    KOVA_FIELDS(eventName, playTime);
    KOVA_METHODS(PlayEvent);
}

void GameEventPlayer::OnMoment(GameEventPlayTime moment) {
    if (moment == playTime) PlayEvent();
}

void GameEventPlayer::PlayEvent() {
    // Being inactive doubles as the mark of having played: after the call below, another does
    // nothing until the object is activated again.
    if (!object().isActiveInScene()) return;
    GameEventManager::instance()->PlayEvent(eventName);
    object().SetActive(false);
}

KOVA_TYPE(GameEventScheduleEntry) { KOVA_FIELDS(eventName, playTime); }

KOVA_TYPE(GameEventScheduler, Component) { KOVA_FIELDS(scheduleEntries); }

void GameEventScheduler::OnCreate() {
    // Copied first, so that the entries are in place for anything the base OnCreate sets off. The
    // configured list itself stays unchanged.
    availableScheduleEntries_ = scheduleEntries;
    SceneStartListener::OnCreate();
}

void GameEventScheduler::PlayEvents(GameEventPlayTime playTime) {
    // Taking the list out lets the loop refill the member while walking the old entries. Each
    // entry is either played or put back, so none plays twice: with one for OnCreate and one for
    // OnFirstFrame, the call for OnCreate plays the first and keeps the second.
    for (const GameEventScheduleEntry& entry : std::exchange(availableScheduleEntries_, {})) {
        if (entry.playTime == playTime) {
            GameEventManager::instance()->PlayEvent(entry.eventName);
        } else {
            availableScheduleEntries_.push_back(entry);
        }
    }
}

KOVA_TYPE(GameEventTrigger, Component) {
    KOVA_FIELDS(eventName, eventObject, deactivateOnTriggered, delay);
    KOVA_METHODS(TriggerEvent);
}

void GameEventTrigger::OnZoneEnter(Collider& other) {
    if (other.Get<PlayerEntity>()) Start(TriggerAfterDelay());
}

Routine GameEventTrigger::TriggerAfterDelay() {
    if (delay > 0) co_await RealSeconds(delay);
    TriggerEvent();
}

void GameEventTrigger::TriggerEvent() {
    // Checked after the delay, because several zone entries may be waiting at once. With
    // deactivateOnTriggered set, the first to finish stops the others.
    if (!object().isActiveInScene()) return;

    // An eventObject wins over the name and gets no OnGameEventInitialization call. With neither
    // set nothing plays, yet the trigger may still deactivate itself.
    if (eventObject) {
        eventObject->PlayEvent();
    } else if (!eventName.empty()) {
        GameEventManager::instance()->PlayEvent(eventName,
                                                [this](GameEventObject& event) { OnGameEventInitialization(event); });
    }
    if (deactivateOnTriggered) object().SetActive(false);
}

KOVA_TYPE(DialogEventTrigger, GameEventTrigger) {
    KOVA_FIELDS(dialogInfoName);
    type.Names("dialogInfoName", NamedThing::Dialog);
}

DialogEventTrigger::DialogEventTrigger() { eventName = GenericGameEventPlayer::GenericDialogEventName; }

void DialogEventTrigger::OnGameEventInitialization(GameEventObject& event) {
    // The event found by name must be a DialogEvent, as a failed cast to a reference throws.
    dynamic_cast<DialogEvent&>(event).dialogInfoName = dialogInfoName;
}

KOVA_TYPE(TutorialEventTrigger, GameEventTrigger) {
    KOVA_FIELDS(tutorialName);
    type.Names("tutorialName", NamedThing::Tutorial);
}

TutorialEventTrigger::TutorialEventTrigger() { eventName = GenericGameEventPlayer::GenericTutorialEventName; }

void TutorialEventTrigger::OnGameEventInitialization(GameEventObject& event) {
    // Likewise, this one must be a TutorialEvent.
    dynamic_cast<TutorialEvent&>(event).tutorialName = tutorialName;
}

}  // namespace kova
