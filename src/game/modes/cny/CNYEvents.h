#pragma once

#include "game/modes/SpecialMissionEnding.h"

namespace kova {

class CameraEffector_Offset;
class CameraEffector_Rotation;

/// The camera leaves the hero for a moment to watch the fireworks go up, and comes back.
class CNY_Camera : public GameScript {
public:
    static void Describe(TypeBuilder<CNY_Camera>& type);

    Ref<SceneObject> cameraPosition;  ///< What the camera follows during the show.
    std::vector<ReactionList<>> fireworksEvent;
    Ref<CameraEffector_Offset> ceo;
    Ref<CameraEffector_Rotation> cer;

    Routine Play() override;
};

/// How the oranges are caught: in a carried box.
class CNY_CatchingOranges_Tutorial : public GameScript {
public:
    static void Describe(TypeBuilder<CNY_CatchingOranges_Tutorial>& type);

    static constexpr std::string_view Dialog = "Dialog_CatchingOranges_Tutorial";

    Routine Play() override;
};

/// The New Year's end: the camera rides round the pagoda as its lanterns come on, and the panel and the reward
/// follow. A run that took every red packet is perfect, whatever became of the oranges.
class CNYLevelEndingEvent_2020 : public TowerRigEnding {
public:
    static void Describe(TypeBuilder<CNYLevelEndingEvent_2020>& type);

    static constexpr std::string_view DialogEnding = "Dialog_CNY_Ending";

    Routine Play() override;
};

}  // namespace kova
