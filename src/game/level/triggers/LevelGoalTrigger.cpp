/*
 * Wins the game when a suitable character enters a goal, and turns arrows towards the goals that
 * are active. Goals list themselves in the shared `activeTriggers` as they come on and take
 * themselves off as they go. DestinationIndicator reads that list each tick and pairs arrows with
 * goals by index.
 */
#include "game/level/triggers/LevelGoalTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "game/data/run/GameManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(LevelGoalTrigger, Component) { KOVA_FIELDS(withoutTavro, winGameOnZoneEnter, deactivateOnZoneEnter, hidden); }

void LevelGoalTrigger::OnActivated() {
    if (!hidden) activeTriggers->push_back(this);
}

void LevelGoalTrigger::OnDeactivated() { std::erase(*activeTriggers, Ref(this)); }

void LevelGoalTrigger::OnZoneEnter(Collider& other) {
    const Ref<PlayerEntity> player = other.Get<PlayerEntity>();
    if (winGameOnZoneEnter && player && (withoutTavro || player->characterId == CharacterId::Tavro)) {
        if (player->characterController) player->characterController->Stop();
        GameManager::instance()->WinGame(true);
    }
    if (deactivateOnZoneEnter) object().SetActive(false);
}

KOVA_TYPE(DestinationIndicator, Component) { KOVA_FIELDS(indicator, lookAtSpeed); }

void DestinationIndicator::Tick() {
    const auto& goals = *LevelGoalTrigger::activeTriggers;
    // Arrows are added but not removed: with three goals and one arrow, two copies are made, and
    // when a goal goes, the third arrow is just hidden until it is needed again.
    while (indicators_.size() < goals.size())
        indicators_.push_back(Instantiate(indicator, {object(), kZero, kIdentity}));

    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        SceneObject& arrow = *indicators_[i];
        arrow.SetActive(i < goals.size());
        if (!arrow.isActive()) continue;

        const Quat towardsGoal = LookRotation(Flat(goals[i]->position() - arrow.position()));
        // Unscaled time keeps the turning speed the same when game time is slowed. At speed 20, a
        // frame of 0.02 seconds covers 0.4 of the remaining turn.
        arrow.SetRotation(Lerp(arrow.rotation(), towardsGoal, lookAtSpeed * GameTime::unscaledDeltaTime()));
    }
}

}  // namespace kova
