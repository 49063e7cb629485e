#pragma once

#include "game/events/framework/GenericEvents.h"

namespace kova {

/// Serrin, alone where the lifeboat came down, gets the long-dash boots for the slag terraces.
class LevelIntro_World_2_Level_1 : public LevelIntroEvent {
    Routine PlayOnDialogFinished() override;
};

}  // namespace kova
