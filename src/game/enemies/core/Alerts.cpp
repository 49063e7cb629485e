/*
 * Turns what enemies notice into alarms. A zone jumps to full alert when one of its enemies
 * reports or holds a target, waits out a delay once none does, and then sinks bit by bit. Its
 * level shuts and opens doors and is passed on to indicators, which turn it into text and
 * reactions. The icon and the tripwire work apart from that level.
 */
#include "game/enemies/core/Alerts.h"

#include "engine/core/Text.h"
#include "engine/tween/Tween.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/level/switching/Door.h"
#include "game/level/triggers/Disguise.h"

namespace kova {

KOVA_TYPE(AlertIconController, Component) {
    KOVA_FIELDS(activeDuration, tweenDuration);
    KOVA_METHODS(ToggleActive);
}

void AlertIconController::ToggleActive(bool value) {
    // Only a hidden icon grows from nothing. One already showing just has its time renewed below.
    if (value && !object().isActive())
        Tween::Scale(object(), kOne, tweenDuration).From(kZero).Eased({Ease::OutBack, 5});
    object().SetActive(value);
    elpasedActiveTime_ = 0;
}

void AlertIconController::Tick() {
    elpasedActiveTime_ += Time::delta();
    if (elpasedActiveTime_ > activeDuration) ToggleActive(false);
}

KOVA_TYPE(AlertLevelIndicator, Component) {
    KOVA_FIELDS(onAlertLevelPercentTextChanged, onAlertLevelChanged, alertLevelPercentTextFormat, alertMaxEvent,
                alertMinEvent);
    KOVA_PROPERTY(alertLevel_, SetAlertLevel);
    KOVA_METHODS(alertLevelDecreaseBy);
}

void AlertLevelIndicator::SetAlertLevel(float level) {
    // Stored before the reactions fire, so a listener that reads the level back gets the new one.
    alertLevel_ = Clamp01(level);
    onAlertLevelChanged(alertLevel_);
    // With the default format, a level of 0.456 reads 46%.
    alertLevelPercentText_ = Format(alertLevelPercentTextFormat, RoundToInt(alertLevel_ * 100));
    onAlertLevelPercentTextChanged(alertLevelPercentText_);
    // Exact comparison is enough, since clamping yields exactly 1 or 0 at the ends and beyond
    // them.
    if (alertLevel_ == 1) alertMaxEvent();
    if (alertLevel_ == 0) alertMinEvent();
}

KOVA_TYPE(AlertLevelFloatGetter, FloatGetter) { KOVA_FIELDS(alertLevelIndicator); }

float AlertLevelFloatGetter::GetFloat() {
    return alertLevelIndicator ? alertLevelIndicator->alertLevel() * 100 : failSafeValue;
}

KOVA_TYPE(EnemyAlertZone, Component) {
    KOVA_FIELDS(onAlertOn, onAlertOff, enemies, includeEnemyOnZoneEnter, excludeEnemyOnZoneExit,
                alertLevelRegressionRate, alertLevelRegressionDelay, doors, alertLevelIndicators);
    KOVA_PROPERTY(alertLevel_, SetAlertLevel);
    KOVA_METHODS(ActivateAlert, RemoveEnemies, SetInclude, SetExclude);
}

void EnemyAlertZone::OnFirstFrame() {
    for (const Ref<Door>& door : doors) {
        const auto indicator = door->GetInChildren<AlertLevelIndicator>();
        // An indicator listed by hand as well must not be told each level twice.
        if (indicator && !std::ranges::count(alertLevelIndicators, indicator))
            alertLevelIndicators.push_back(indicator);
    }
}

void EnemyAlertZone::SetAlertLevel(float level) {
    const bool wasOn = alertLevel_ > 0;
    alertLevel_ = Clamp01(level);

    // Doors and reactions answer only to leaving or reaching zero. A fall from 1 to 0.4 doesn't
    // touch them; the step to 0 opens the doors.
    if (const bool isOn = alertLevel_ > 0; isOn != wasOn) {
        for (const Ref<Door>& door : doors) door->SetIsOpened(!isOn);
        isOn ? onAlertOn() : onAlertOff();
    }
    for (const Ref<AlertLevelIndicator>& indicator : alertLevelIndicators) indicator->SetAlertLevel(alertLevel_);
}

void EnemyAlertZone::ActivateAlert() {
    SetAlertLevel(1);
    // Each activation restarts the wait, so the level holds for the whole delay after the latest
    // one.
    elapsedRegressionDelay_ = 0;
}

void EnemyAlertZone::RemoveEnemies() {
    includeEnemyOnZoneEnter = false;
    // The member is already empty while the loop runs over the old list.
    for (const Ref<GenericEnemy>& enemy : std::exchange(enemies, {})) {
        if (enemy) enemy->TargetDetectedEvent.Unsubscribe(this, &EnemyAlertZone::OnEnemyAlert);
    }
    object().SetActive(false);
}

void EnemyAlertZone::Tick() {
    // Has to come first, because the search below dereferences each entry unchecked.
    std::erase_if(enemies, [](const Ref<GenericEnemy>& enemy) { return !enemy || enemy->isDestroyed(); });
    const bool enemyHasDetectedTarget =
        std::ranges::any_of(enemies, [](const Ref<GenericEnemy>& enemy) { return bool(enemy->currentTarget); });
    enemyHasDetectedTarget ? ActivateAlert() : Sink();
}

void EnemyAlertZone::Sink() {
    if (alertLevel_ <= 0) return;

    // With a delay of 1 and a rate of 0.2, a full alert holds for about 1 s and then takes 5 s to
    // reach 0.
    if (elapsedRegressionDelay_ < alertLevelRegressionDelay) {
        elapsedRegressionDelay_ += Time::delta();
    } else {
        SetAlertLevel(alertLevel_ - alertLevelRegressionRate * Time::delta());
    }
}

void EnemyAlertZone::OnZoneEnter(Collider& other) {
    const Ref<GenericEnemy> enemy = other.Get<GenericEnemy>();
    if (!includeEnemyOnZoneEnter || !enemy || std::ranges::count(enemies, enemy)) return;

    enemies.push_back(enemy);
    // Dropping an earlier subscription first keeps it at one per enemy.
    enemy->TargetDetectedEvent.Unsubscribe(this, &EnemyAlertZone::OnEnemyAlert);
    enemy->TargetDetectedEvent.Subscribe(this, &EnemyAlertZone::OnEnemyAlert);
}

void EnemyAlertZone::OnZoneExit(Collider& other) {
    const Ref<GenericEnemy> enemy = other.Get<GenericEnemy>();
    if (!excludeEnemyOnZoneExit || !enemy) return;

    enemy->TargetDetectedEvent.Unsubscribe(this, &EnemyAlertZone::OnEnemyAlert);
    std::erase(enemies, enemy);
}

KOVA_TYPE(AlertEnemies, Component) { KOVA_FIELDS(enemies, deactivateOnTriggered, excludeDisguise); }

void AlertEnemies::OnZoneEnter(Collider& other) {
    const Ref<PlayerEntity> player = other.Get<PlayerEntity>();
    // A visitor turned away here leaves the tripwire armed for the next one.
    if (!player || (excludeDisguise && other.Get<DisguiseIdentity>())) return;

    for (const Ref<GenericEnemy>& enemy : enemies) {
        if (!enemy || !enemy->object().isActiveInScene()) continue;

        // A single call turns the enemy by one frame's share only; the target set next is what
        // raises its detection reactions.
        enemy->LookAt(player->position(), true);
        enemy->SetCurrentTarget(player);
    }
    if (deactivateOnTriggered) object().SetActive(false);
}

}  // namespace kova
