#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

/// Once the cockpit display has come up, Tavro has his say about the machine. The controls are not touched.
class Event_World_2_Level_14_ActivationCompleted : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_14_ActivationCompleted>& type);

    static constexpr std::string_view DialogAfterHUDappear = "Dialog_World_2_Level_14_afterHUDappear";

    bool activationCompleted = false;

    Routine Play() override;
    void OnActivationCompleted();

private:
    /// A display that is not booting has nothing left to report: none in the level, one never started, or one that
    /// finished before the script was listening.
    static bool IsNotBooting();
};

/// With the level paused, the camera goes over to the teleporter, looks a while, and comes back to where it was.
class TeleporterShowing : public GameScript {
public:
    static void Describe(TypeBuilder<TeleporterShowing>& type);

    Ref<SceneObject> teleporterFocusPoint;  ///< Its position and rotation are the camera's.
    float teleporterFocusDuration = 3;

protected:
    Routine GoToTeleporter();
    Routine ComeBack();

private:
    Ref<SceneObject> followed_;
    Vec3 position_;
    Quat rotation_;
};

/// The camera shows the teleporter while its barrier switches off.
class Event_World_2_Level_14_TeleporterBarrierDeactivated : public TeleporterShowing {
public:
    static void Describe(TypeBuilder<Event_World_2_Level_14_TeleporterBarrierDeactivated>& type);

    Ref<SceneObject> barrier;

    Routine Play() override;
};

/// The camera shows the teleporter while Tavro works out what it is for.
class Event_World_2_Level_14_TeleporterExplanation : public TeleporterShowing {
public:
    static constexpr std::string_view DialogAfterRevealExit = "Dialog_World_2_Level_14_afterRevealExit";

    Routine Play() override;
};

}  // namespace kova
