#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

class CameraShakeBehaviour;
class ElectricGate;
class GenericDoor;

/// An electric gate snaps shut between Tavro and Serrin in the vault corridor. Tavro goes on alone for a few
/// seconds; then Serrin turns up beyond the door she has opened, the gate lifts and she joins him again.
class Event_World_3_Level_13_Trapped : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_13_Trapped>& type);

    static constexpr std::string_view DialogTrapped = "Dialog_World_3_Level_13_Trapped";
    static constexpr std::string_view DialogTrapped2 = "Dialog_World_3_Level_13_Trapped2";
    static constexpr std::string_view DialogTrapped3 = "Dialog_World_3_Level_13_Trapped3";

    Ref<CameraShakeBehaviour> cameraShake;
    Ref<ElectricGate> eGate;
    Ref<SceneObject> moveSerrinHere;
    Ref<GenericDoor> doorToOpen;

    Routine Play() override;
};

/// A look at the steam that the valve has just turned off.
class Event_World_3_Level_14_SteamOff : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_14_SteamOff>& type);

    Ref<SceneObject> steamLooker;

    Routine Play() override;
};

/// The blackout's street is crossed.
class Event_World_3_Level_15_Ending : public GameScript {
public:
    static constexpr std::string_view DialogEnding = "Dialog_World_3_Level_15_Ending";

    Routine Play() override;
};

/// At the tower's door, the camera pulls back all at once to show how high it goes.
class Event_World_3_Level_18_Ending : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_18_Ending>& type);

    static constexpr std::string_view DialogEnding = "Dialog_World_3_Level_18_Ending";

    float endingCameraZoomOutDistance = -35;

    Routine Play() override;
};

/// The server floor is done.
class Event_World_3_Level_20_Win : public GameScript {
public:
    Routine Play() override;
};

/// Kalder, weak but talking, points out where the gas will come.
class Event_World_3_Level_21_Poison1 : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_21_Poison1>& type);

    static constexpr std::string_view DialogKalder = "Dialog_World_3_Level_21_Kalder";
    static constexpr std::string_view DialogKalder1 = "Dialog_World_3_Level_21_Kalder1";

    Ref<SceneObject> poisonGasZone;

    Routine Play() override;
};

/// A second look at the gas, from which the camera comes back to just where it was, and the lab's door opens.
class Event_World_3_Level_21_Poison2 : public GameScript {
public:
    static void Describe(TypeBuilder<Event_World_3_Level_21_Poison2>& type);

    static constexpr std::string_view DialogKalder2 = "Dialog_World_3_Level_21_Kalder2";

    Ref<SceneObject> poisonGasZone;
    Ref<SceneObject> cameraFixer;  ///< A spare point that keeps the camera's pose.
    Ref<SceneObject> mainCamera;
    Ref<GenericDoor> openDoor;

    Routine Play() override;
};

}  // namespace kova
