#pragma once

#include "engine/scene/Component.h"

namespace kova {

enum class GameState;

/// Reports how a run of a Merdeka mission goes: its first start, and its completion or failure. A revival is no
/// fresh start.
class MissionMerdekaAnalytics : public Component {
public:
    static constexpr std::string_view MissionName = "MissionMerdeka";

    static void SendLevelStartedEvent();
    static void SendLevelCompletedEvent(float playTime, int revivalCount);
    static void SendLevelFailedEvent(float playTime, int revivalCount);

protected:
    void OnFirstFrame() override;

private:
    void OnGameStateChanged(GameState state);
};

}  // namespace kova
