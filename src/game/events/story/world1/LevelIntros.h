#pragma once

#include "game/events/framework/GenericEvents.h"

namespace kova {

/// Walking: the pad shows nothing but the stick.
class LevelIntro_Level_1 : public LevelIntroEvent {
    void OnEventStarted() override;
    Routine PlayOnDialogFinished() override;
};

/// Hopping and leaping, still with the stick alone.
class LevelIntro_Level_2 : public LevelIntroEvent {
    void OnEventStarted() override;
    Routine PlayOnDialogFinished() override;
};

/// The weapon comes, but not yet the gadgets.
class LevelIntro_Level_3 : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
};

/// A race against the clock, without a second chance.
class LevelIntro_Level_5 : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
};

/// A level whose portal hands out a gadget: the gadget controls stay hidden until the portal's tutorial brings them
/// back.
class LevelIntro_GadgetLevel_DashBoots : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
};

/// A level that sets nothing up: once its dialog is over, play begins with everything as the player left it.
class LevelIntro_Sp_4 : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
};

/// A trap: weapons, gadgets and items are taken, and the level is won by holding out until the clock runs down,
/// without a second chance.
class LevelIntro_Sp_5 : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
};

/// Pirel and Dunmo are in the squad, but cannot be played until they are rescued.
class LevelIntro_Level_37 : public LevelIntroEvent {
    void OnEventStarted() override;
};

}  // namespace kova
