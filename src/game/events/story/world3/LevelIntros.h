#pragma once

#include "game/events/framework/GenericEvents.h"

namespace kova {

/// Tavro walks onto the roof alone: Kalder is kept out of the squad until the trap brings him in.
class LevelIntro_World_3_Level_1 : public LevelIntroEvent {
    void OnEventStarted() override;
};

/// The station chase starts the moment the intro has been read, with the stick hidden until then.
class LevelIntro_World_3_Level_9 : public LevelIntroEvent {
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

/// The penthouse meeting plays as soon as the intro has been read, with the stick hidden until the fight.
class LevelIntro_World_3_Level_22 : public LevelIntroEvent {
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

/// The harbour's opening film plays as soon as the intro has been read.
class LevelIntro_World_3_Level_24 : public LevelIntroEvent {
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

}  // namespace kova
