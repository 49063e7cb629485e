#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

/// A voice calls the dreaming hero twice, with time to hear it after each.
Routine HearTheWakingCalls(std::string firstCall, std::string secondCall);

/// A memory comes back to the hero, who stops to listen to it.
class Raya2019_Nostalgic : public GameScript {
public:
    static void Describe(TypeBuilder<Raya2019_Nostalgic>& type);

    static constexpr std::string_view Dialog = "Dialog_MissionRaya2019_Nostalgic";

    Routine Play() override;
};

/// The festival morning in the old village, as the hero remembers it.
class Raya2019_Raya : public GameScript {
public:
    static void Describe(TypeBuilder<Raya2019_Raya>& type);

    static constexpr std::string_view Dialog = "Dialog_MissionRaya2019_Raya";

    Routine Play() override;
};

/// A waking that wins the run and shows its result, leaving the controls off.
class Raya2019_Wake : public GameScript {
public:
    static void Describe(TypeBuilder<Raya2019_Wake>& type);

    static constexpr std::string_view DialogWake1 = "Dialog_RayaTest_Wake1";
    static constexpr std::string_view DialogWake2 = "Dialog_RayaTest_Wake2";
    static constexpr std::string_view DialogWake3 = "Dialog_RayaTest_Wake3";

    Routine Play() override;
};

}  // namespace kova
