#pragma once

#include "game/events/framework/GameEventObject.h"
#include "game/framework/Singleton.h"

namespace kova {

/// The scene's queue of scripted events. Each one that starts is recorded in the preferences under its name.
class GameEventManager : public Singleton<GameEventManager> {
public:
    using Initializer = std::function<void(GameEventObject&)>;

    static constexpr std::string_view GameEventsDirectoryInResources = "GameEvents";

    /// Makes the event from its template and queues it. None, silently, when there is no such template or when it is
    /// a one-time event that has been played.
    Ref<GameEventObject> PlayEvent(std::string_view eventName, const Initializer& eventObjectInitialization = {},
                                   bool playImmediatelyAfterCurrentEvent = false);
    /// In an idle queue the event starts inside this call. One that is waiting already is ignored.
    void PlayEvent(GameEventObject& eventObject, bool playImmediatelyAfterCurrentEvent = false);
    void StopCurrentEvent();

    bool isProcessingEvent() const { return isProcessingEvent_; }

    static bool IsEventPlayedBefore(std::string_view eventName);
    static void SaveEventRecord(std::string_view eventName);
    static void DeleteAllEventRecords();  ///< Of the events that have templates.

private:
    Routine ProcessEvents();
    void ReleaseCurrentEvent();

    bool isProcessingEvent_ = false;
    std::deque<Ref<GameEventObject>> eventsQueue_;
    Ref<GameEventObject> currentEventObject_;
    RoutineHandle currentEventRoutine_;
    int stopCount_ = 0;
};

}  // namespace kova
