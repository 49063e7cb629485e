#pragma once

#include <vector>

#include "engine/scene/ReactionList.h"
#include "game/data/Ids.h"
#include "game/events/framework/GameScript.h"
#include "game/framework/sequencing/EventStepSequence.h"

namespace kova {

// Events that any level may place, or ask for by name.

class GameOverEvent : public GameScript {
public:
    Routine Play() override;
};

class GameWinEvent : public GameScript {
public:
    Routine Play() override { co_return Win(); }
};

/// Plays a list of steps that content has wired, with the level running.
class GenericActionEvent : public GameScript {
public:
    static void Describe(TypeBuilder<GenericActionEvent>& type);

    EventStepSequence eventSequence;

    Routine Play() override { co_await Start(eventSequence.Routine()); }
};

/// Wins the level for whoever lasts three minutes, and forbids revival.
class TimerCountdown : public GameScript {
public:
    Routine Play() override;
};

/// Loses the level unless it is won within 80 seconds, and forbids revival.
class GadgetDashPawsTrialStartedEvent : public GameScript {
public:
    Routine Play() override;
};

/// Shows the player steam coming on, with the level running.
class Steam_On : public GameScript {
public:
    static void Describe(TypeBuilder<Steam_On>& type);

    Ref<SceneObject> cameraPosition;
    std::vector<ReactionList<>> steamEvent;

    Routine Play() override;
};

/// Hands the controls to a rescued character, who must have joined the squad by now.
class PlayerRescuedEvent : public GameScript {
public:
    static void Describe(TypeBuilder<PlayerRescuedEvent>& type);

    CharacterId playerId = CharacterId::Undefined;
    std::string dialog;

    Routine Play() override { return WhilePaused(Welcome()); }

private:
    Routine Welcome();
};

}  // namespace kova
