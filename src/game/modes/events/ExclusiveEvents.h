#pragma once

#include "game/framework/Singleton.h"
#include "game/modes/GameModeData.h"

namespace kova {

class ExclusiveEventResultPanelController;

/// One level of a time-limited event, as its design data describes it.
struct ExclusiveEventInfo {
    static void Describe(TypeBuilder<ExclusiveEventInfo>& type);

    std::string id;  ///< "<event>" for an event without level numbers, "<event>_<level>" otherwise.
    std::string missionTitle;
    std::string missionDetails;
    int level = 0;  ///< From 1.
};

/// The levels of the event being played, loaded in the language of the moment, and the choices that carry from the
/// event's menu into its level scenes and from one level to the next.
class ExclusiveEventInfoManager {
public:
    static constexpr std::string_view ExclusiveEventDataInResources = "ExclusiveEvents";
    static constexpr std::string_view MidfixExclusiveEventData = "Data";

    /// Loads "ExclusiveEvents/<event>/Data/<language>", one record a text, in place of what was loaded before.
    static void Initialize(std::string_view eventName);

    static std::shared_ptr<ExclusiveEventInfo> GetEventInfo(std::string_view id);
    /// The level's record; a level below 1 counts as level 1.
    static std::shared_ptr<ExclusiveEventInfo> GetEventInfo(int currentLevel, bool addLevelToEventName);
    static const std::vector<std::shared_ptr<ExclusiveEventInfo>>& GetEventList() { return *exclusiveEventInfos; }
    static int GetEventCount() { return int(exclusiveEventInfos->size()); }

    static inline AppState<std::vector<std::shared_ptr<ExclusiveEventInfo>>> exclusiveEventInfos;
    /// Until a level is started from the menu, a level scene opened on its own keeps its designer's settings.
    static inline AppState<bool> useDebugMode{[] { return true; }};
    static inline AppState<int> selectedLevel{[] { return 1; }};  ///< From 1.
    static inline AppState<std::string> currentEventName;
};

/// Sits in an event's level scene: an ending script that has won the run hands over to it, and it records the level
/// and shows the event's result, or goes back to the hub.
class ExclusiveEventLevelManager : public Singleton<ExclusiveEventLevelManager> {
public:
    static void Describe(TypeBuilder<ExclusiveEventLevelManager>& type);

    static int levelSelected() { return *levelSelected_; }
    static void SetLevelSelected(int level) { *levelSelected_ = level; }

    bool debugMode = true;
    bool addLevelInEventID = true;
    bool showResultPanelAfterWin = false;
    Ref<ExclusiveEventResultPanelController> eventResultPanelController;

    void OnCreate() override;

    /// After `GameManager::WinGame`. Without a result panel, `toMainMenu` leaves for the hub at once.
    void WinGame(bool toMainMenu);
    /// How an event's ending wins its level: the run is won with the win view but not the level's result, and the
    /// event's manager takes over. A run that cannot be won any more stays as it is.
    static void WinWithTheEventsResult();
    Routine ShowResultPanel(bool toMainMenuImmediately);
    Routine ReturnToMainMenu(bool toMainMenuImmediately);
    void CloseWinPanel();

private:
    static inline AppState<int> levelSelected_;
};

}  // namespace kova
