#pragma once

#include "game/events/framework/GenericEvents.h"

namespace kova {

/// Serrin, alone where the lifeboat came down, gets the long-dash boots for the slag terraces.
class LevelIntro_World_2_Level_1 : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
};

/// Tavro in the spare walker: its cockpit display boots once the opening words are read, and the script that waits
/// for it takes over.
class LevelIntro_World_2_Level_14 : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
    void OnEventEnded() override;
};

/// Dunmo and Pirel, come down on the far side of the works, each make sure of the two gadgets they carry.
class LevelIntro_World_2_Level_3 : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
};

/// Pirel wakes in a cell with nothing: no weapon, no gadget, and none of what his upgrades gave him.
class LevelIntro_World_2_Level_17 : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
};

/// The four set off across the lava as soon as the intro has been read, the stick hidden until Serrin has it.
class LevelIntro_World_2_Level_20 : public LevelIntroEvent {
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

/// The alarm run starts the moment the intro has been read.
class LevelIntro_World_2_Level_23 : public LevelIntroEvent {
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

}  // namespace kova
