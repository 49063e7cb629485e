#pragma once

#include "game/modes/events/ExclusiveEvents.h"

namespace kova {

class KrakenSpawner;
enum class GameState;

/// The sea-monster event's level: one scene for all its levels, whose number picks how hard the monster is. It also
/// reports how each run goes.
class MariselLevelManager : public ExclusiveEventLevelManager {
public:
    static void Describe(TypeBuilder<MariselLevelManager>& type);

    static constexpr std::string_view AnalyticsName = "MissionMarisel";
    static constexpr std::string_view SnakeCaseAnalyticsName = "mission_marisel";

    Ref<KrakenSpawner> krakenSpawner;
    /// The pier's light, weather and dressing for each of the monster's strengths, the easiest first: only the one
    /// of the monster fought is put out, so that each level looks its own though all share the deck they are fought on.
    std::vector<Ref<SceneObject>> levelLooks;

    /// Before the spawner makes the head, so that the level chosen in the menu decides which head it makes. A scene
    /// opened without the menu keeps the spawner's own choice.
    void OnCreate() override;

protected:
    void OnFirstFrame() override;

private:
    void ShowLevelLook();
    void OnGameStateChanged(GameState state);
};

}  // namespace kova
