#pragma once

#include "game/data/Ids.h"
#include "game/events/framework/GenericEvents.h"

namespace kova {

/// The first four ranked missions each hand their hero a dash of their own, the first time they are played.
class RankedGadgetIntro : public LevelIntroEvent {
protected:
    RankedGadgetIntro(GadgetId gadget, CharacterId hero) : gadget_(gadget), hero_(hero) {}

    Routine PlayOnDialogFinished() override;

private:
    GadgetId gadget_;
    CharacterId hero_;
};

class LevelIntro_Rank_1_Mission_1 : public RankedGadgetIntro {
public:
    LevelIntro_Rank_1_Mission_1() : RankedGadgetIntro(GadgetId::DashArmor, CharacterId::Nessa) {}
};

class LevelIntro_Rank_1_Mission_2 : public RankedGadgetIntro {
public:
    LevelIntro_Rank_1_Mission_2() : RankedGadgetIntro(GadgetId::DashBootsTypeStealth, CharacterId::Brom) {}
};

class LevelIntro_Rank_1_Mission_3 : public RankedGadgetIntro {
public:
    LevelIntro_Rank_1_Mission_3() : RankedGadgetIntro(GadgetId::DashBootsTypeIII, CharacterId::Vyra) {}
};

class LevelIntro_Rank_1_Mission_4 : public RankedGadgetIntro {
public:
    LevelIntro_Rank_1_Mission_4() : RankedGadgetIntro(GadgetId::DashBootsTypeIV, CharacterId::Joren) {}
};

}  // namespace kova
