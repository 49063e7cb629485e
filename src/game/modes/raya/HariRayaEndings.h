#pragma once

#include "game/modes/SpecialMissionEnding.h"

namespace kova {

class DoorOnOffCycleTimer;
class Halo;

/// The Raya missions' own ending: the camera rises slowly over the lit village and flattens it into a picture, the
/// gates shut, the sky flares, and the mission's panel and reward follow. A run that took every packet is perfect.
class HariRayaLevelEndingEvent : public SpecialMissionEnding {
public:
    static void Describe(TypeBuilder<HariRayaLevelEndingEvent>& type);

    static constexpr std::string_view DialogCompleted = "Dialog_HariRayaLevelEnding_Completed";
    static constexpr std::string_view DialogIncomplete = "Dialog_HariRayaLevelEnding_Incomplete";

    float cameraTransitionDuration = 10;  ///< Scaled seconds, for the rise and the flattening alike.
    Ref<SceneObject> cameraTransitionPoint;
    int orthographicSize = 5;
    Ref<SceneObject> level;
    Ref<Halo> lensflare;  ///< Its colour's alpha is the brightness that it flares up to.
    float lensflareTransitionDuration = 2;
    float endingPanelTransitionDelay = 5;
    std::vector<Ref<DoorOnOffCycleTimer>> doorTimers;
    Ref<SceneObject> fakeFogPlane;
    std::vector<Ref<SceneObject>> objectsToBeActivated;

    Routine Play() override;

private:
    Routine OrthographicCameraMove();
    void StopDoorTimers();
    Routine LensflareTransitionOut();
};

namespace MissionHariRaya2018 {

/// The race's end: the power is back, and the camera rides round the festival tower as its lights come on.
class HariRayaLevelEndingEvent_2018 : public TowerRigEnding {
public:
    static void Describe(TypeBuilder<HariRayaLevelEndingEvent_2018>& type);

    static constexpr std::string_view DialogPowerActivated = "Dialog_MissionRaya2018_PowerActivated";
    static constexpr std::string_view DialogMissionCompleted = "Dialog_MissionRaya2018_MissionCompleted";

    Routine Play() override;
};

}  // namespace MissionHariRaya2018

namespace MissionHariRaya2019 {

/// The 2019 mission was a dream: the hero wakes, the village fades, and the panel and the reward follow. It leaves
/// the run as it stands, so its scene holds nothing that could end it.
class HariRayaLevelEndingEvent_2019 : public SpecialMissionEnding {
public:
    static void Describe(TypeBuilder<HariRayaLevelEndingEvent_2019>& type);

    static constexpr std::string_view DialogWake1 = "Dialog_MissionRaya2019_Wake1";
    static constexpr std::string_view DialogWake2 = "Dialog_MissionRaya2019_Wake2";
    static constexpr std::string_view DialogWake3 = "Dialog_MissionRaya2019_Wake3";

    Ref<SceneObject> level;

    Routine Play() override;
};

}  // namespace MissionHariRaya2019

}  // namespace kova
