#pragma once

#include <string_view>

namespace kova {

class GenericDoor;
class SceneObject;

/// Queues the events that every level may ask for: one of that very name if there is one, else the generic one.
class GenericGameEventPlayer {
public:
    static constexpr std::string_view PrefixLevelIntroEventName = "LevelIntro_";
    static constexpr std::string_view GenericLevelIntroEventName = "GenericLevelIntroEvent";
    static constexpr std::string_view GenericTutorialEventName = "TutorialEvent";
    static constexpr std::string_view GenericDialogEventName = "DialogEvent";
    static constexpr std::string_view GadgetMenuTutorialEventName = "Tutorial_GadgetMenu";
    static constexpr std::string_view GenericDoorOpenEventName = "GenericDoorOpenEvent";
    static constexpr std::string_view GenericSwitchToggleEventName = "GenericSwitchToggleEvent";
    static constexpr std::string_view GameWinEventName = "GameWinEvent";
    static constexpr std::string_view GameOverEventName = "GameOverEvent";
    static constexpr std::string_view ProceedGameUpdateEventName = "ProceedGameUpdateEvent";
    static constexpr std::string_view ProceedStoreEventName = "ProceedStoreEvent";
    static constexpr std::string_view DailyRewardEventName = "DailyRewardEvent";
    static constexpr std::string_view DailyNewsEventName = "DailyNewsEvent";
    static constexpr std::string_view PopUpMessageEvent = "PopUpMessageEvent";

    static void PlayLevelIntroEvent(bool skipIntroDialog, std::string_view sceneName);
    static void PlayTutorialEvent(std::string_view tutorialName);
    static void PlayDialogEvent(std::string_view dialogInfoName);
    static void PlayGadgetMenuTutorialEvent();

    /// Both make their change in a close-up, when its turn comes.
    static void PlayDoorOpenEvent(GenericDoor& door, bool isOpened);
    static void PlaySwitchToggleEvent(SceneObject& target, bool isOn);
};

}  // namespace kova
