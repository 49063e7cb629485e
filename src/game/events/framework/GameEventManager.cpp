/*
 * Plays queued events one at a time, in a loop that runs as a routine. A request by name makes the
 * event from its template and hands it to the overload that queues it and starts the loop when
 * none is running. Stops reach the loop through `stopCount_`: it notes the count before each event
 * and leaves once the count has changed, because `StopCurrentEvent` has started a new loop by
 * then.
 */
#include "game/events/framework/GameEventManager.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Templates.h"

namespace kova {

KOVA_PLAIN_TYPE(GameEventManager, Component);

Ref<GameEventObject> GameEventManager::PlayEvent(std::string_view eventName,
                                                 const Initializer& eventObjectInitialization,
                                                 bool playImmediatelyAfterCurrentEvent) {
    const auto original =
        LoadTemplate<GameEventObject>(fmt::format("{}/{}", GameEventsDirectoryInResources, eventName));
    if (!original || (original->playOneTimeOnly && IsEventPlayedBefore(eventName))) return nullptr;

    const Ref<GameEventObject> event = Instantiate(original);
    // `ProcessEvents` records an event under its object's name, so the copy must bear the name
    // that `IsEventPlayedBefore` looks up.
    event->object().SetName(std::string(eventName));
    // Must come before the queueing, which may start the event at once.
    if (eventObjectInitialization) eventObjectInitialization(*event);
    PlayEvent(*event, playImmediatelyAfterCurrentEvent);
    return event;
}

void GameEventManager::PlayEvent(GameEventObject& eventObject, bool playImmediatelyAfterCurrentEvent) {
    // The event that is playing has left the queue already, so it isn't found here and can be
    // queued again.
    if (std::ranges::count(eventsQueue_, Ref(eventObject)) > 0) return;

    eventsQueue_.insert(playImmediatelyAfterCurrentEvent ? eventsQueue_.begin() : eventsQueue_.end(), eventObject);
    eventObject.object().SetParent(object());
    if (!isProcessingEvent_) Start(ProcessEvents());
}

Routine GameEventManager::ProcessEvents() {
    isProcessingEvent_ = true;
    while (!eventsQueue_.empty()) {
        const Ref<GameEventObject> event = currentEventObject_ = eventsQueue_.front();
        eventsQueue_.pop_front();
        if (!event) continue;

        // An event may be stopped at any point, even by itself in its first step. Another loop has then taken over.
        const int stopsBefore = stopCount_;
        SaveEventRecord(event->object().name());
        Guarded(event.get(), "OnEventStarted", [&] { event->OnEventStarted(); });
        if (stopCount_ != stopsBefore) co_return;

        RoutineHandle playing = Start(event->Play());
        // The event stopped itself before its handle was stored, so `StopCurrentEvent` couldn't
        // reach this routine.
        if (stopCount_ != stopsBefore) co_return playing.Stop();
        currentEventRoutine_ = playing;
        co_await playing;
        if (stopCount_ != stopsBefore) co_return;

        if (event) Guarded(event.get(), "OnEventEnded", [&] { event->OnEventEnded(); });
        if (stopCount_ != stopsBefore) co_return;
        ReleaseCurrentEvent();
    }
    isProcessingEvent_ = false;
}

void GameEventManager::ReleaseCurrentEvent() {
    const Ref<GameEventObject> event = std::exchange(currentEventObject_, nullptr);
    if (!event || !event->destroyOnEnded) return;

    // It lasts until the end of the frame, and would start over if it had been asked for again while it played.
    std::erase(eventsQueue_, event);
    event->object().Destroy();
}

void GameEventManager::StopCurrentEvent() {
    ++stopCount_;
    currentEventRoutine_.Stop();
    ReleaseCurrentEvent();
    // With an empty queue the new loop ends at once and clears `isProcessingEvent_`, which the
    // stopped loop leaves set.
    Start(ProcessEvents());
}

bool GameEventManager::IsEventPlayedBefore(std::string_view eventName) { return Preferences::Has(eventName); }

void GameEventManager::SaveEventRecord(std::string_view eventName) { Preferences::SetInt(eventName, 1); }

void GameEventManager::DeleteAllEventRecords() {
    for (const Ref<SceneObject>& original : LoadTemplates(GameEventsDirectoryInResources))
        Preferences::Remove(original->name());
}

}  // namespace kova
