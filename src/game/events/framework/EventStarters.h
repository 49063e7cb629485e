#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kova {

// Components that ask for events: at a moment of the scene's start, or when the player walks in.

class GameEventObject;

enum class GameEventPlayTime { OnCreate, OnFirstFrame, AfterFirstPhysicsStep };

/// Goes through the moments of a scene's start.
class SceneStartListener : public Component {
public:
    void OnCreate() override { OnMoment(GameEventPlayTime::OnCreate); }
    void OnFirstFrame() override { Start(AnnounceLaterMoments()); }

private:
    virtual void OnMoment(GameEventPlayTime moment) = 0;
    Routine AnnounceLaterMoments();
};

/// Asks for one event, then deactivates its object.
class GameEventPlayer : public SceneStartListener {
public:
    static void Describe(TypeBuilder<GameEventPlayer>& type);

    using PlayTime = GameEventPlayTime;

    std::string eventName;
    PlayTime playTime = PlayTime::OnCreate;

    void PlayEvent();

private:
    void OnMoment(GameEventPlayTime moment) override;
};

struct GameEventScheduleEntry {
    static void Describe(TypeBuilder<GameEventScheduleEntry>& type);

    std::string eventName;
    GameEventPlayTime playTime = GameEventPlayTime::OnCreate;
};

/// Asks for several events, each once. Those of one moment queue in their order.
class GameEventScheduler : public SceneStartListener {
public:
    static void Describe(TypeBuilder<GameEventScheduler>& type);

    std::vector<GameEventScheduleEntry> scheduleEntries;

    void PlayEvents(GameEventPlayTime playTime);

    void OnCreate() override;

private:
    void OnMoment(GameEventPlayTime moment) override { PlayEvents(moment); }

    std::vector<GameEventScheduleEntry> availableScheduleEntries_;
};

/// Queues an event when a player character enters its zone.
class GameEventTrigger : public Component {
public:
    static void Describe(TypeBuilder<GameEventTrigger>& type);

    std::string eventName;
    Ref<GameEventObject> eventObject;  ///< For as long as it exists, it plays in place of the named one.
    bool deactivateOnTriggered = true;
    float delay = 0;  ///< Real seconds.

    virtual void TriggerEvent();

    void OnZoneEnter(Collider& other) override;

protected:
    virtual void OnGameEventInitialization(GameEventObject& /*eventObject*/) {}  ///< For an event made by name.

private:
    Routine TriggerAfterDelay();
};

class DialogEventTrigger : public GameEventTrigger {
public:
    static void Describe(TypeBuilder<DialogEventTrigger>& type);

    DialogEventTrigger();

    std::string dialogInfoName;

protected:
    void OnGameEventInitialization(GameEventObject& event) override;
};

class TutorialEventTrigger : public GameEventTrigger {
public:
    static void Describe(TypeBuilder<TutorialEventTrigger>& type);

    TutorialEventTrigger();

    std::string tutorialName;

protected:
    void OnGameEventInitialization(GameEventObject& event) override;
};

}  // namespace kova
