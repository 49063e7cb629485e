#pragma once

#include "game/framework/lifecycle/FloatGetter.h"

namespace kova {

class Door;
class GenericEnemy;

/// The exclamation mark over an enemy that has noticed something. It hides itself after a while.
class AlertIconController : public Component {
public:
    static void Describe(TypeBuilder<AlertIconController>& type);

    float activeDuration = 1;
    float tweenDuration = 0.3f;

    void ToggleActive(bool value);

private:
    void Tick() override;

    float elpasedActiveTime_ = 0;
};

/// Shows an alert level on a bar or as a text. All its reactions fire on every assignment, changed or not.
class AlertLevelIndicator : public Component {
public:
    static void Describe(TypeBuilder<AlertLevelIndicator>& type);

    ReactionList<const std::string&> onAlertLevelPercentTextChanged;
    ReactionList<float> onAlertLevelChanged;
    std::string alertLevelPercentTextFormat = "{0}%";
    ReactionList<> alertMaxEvent;
    ReactionList<> alertMinEvent;

    const std::string& alertLevelPercentText() const { return alertLevelPercentText_; }
    float alertLevel() const { return alertLevel_; }
    void SetAlertLevel(float level);  ///< Clamped to 0..1.
    void alertLevelDecreaseBy(float percent) { SetAlertLevel(alertLevel_ - percent / 100); }

private:
    std::string alertLevelPercentText_;
    float alertLevel_ = 0;
};

/// An indicator's level, in percent.
class AlertLevelFloatGetter : public FloatGetter {
public:
    static void Describe(TypeBuilder<AlertLevelFloatGetter>& type);

    Ref<AlertLevelIndicator> alertLevelIndicator;

    float GetFloat() override;
};

/// An area that locks its doors while any of its enemies has a target, and until the alarm has died down after that.
class EnemyAlertZone : public Component {
public:
    static void Describe(TypeBuilder<EnemyAlertZone>& type);

    ReactionList<> onAlertOn;
    ReactionList<> onAlertOff;
    std::vector<Ref<GenericEnemy>> enemies;
    bool includeEnemyOnZoneEnter = true;
    bool excludeEnemyOnZoneExit = false;
    float alertLevelRegressionRate = 0.2f;  ///< Per second.
    float alertLevelRegressionDelay = 1;
    std::vector<Ref<Door>> doors;
    std::vector<Ref<AlertLevelIndicator>> alertLevelIndicators;  ///< Those on the doors join at the first frame.

    float alertLevel() const { return alertLevel_; }
    void SetAlertLevel(float level);  ///< Clamped to 0..1.

    void ActivateAlert();
    void RemoveEnemies();  ///< Ends the zone for good, and leaves the doors as they are.
    void SetInclude(bool include) { includeEnemyOnZoneEnter = include; }
    void SetExclude(bool exclude) { excludeEnemyOnZoneExit = exclude; }

private:
    void OnFirstFrame() override;
    void Tick() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    void OnEnemyAlert() { ActivateAlert(); }
    void Sink();

    float alertLevel_ = 0;
    float elapsedRegressionDelay_ = 0;
};

/// A tripwire that sets a list of enemies on the player who walks into it.
class AlertEnemies : public Component {
public:
    static void Describe(TypeBuilder<AlertEnemies>& type);

    std::vector<Ref<GenericEnemy>> enemies;
    bool deactivateOnTriggered = true;
    bool excludeDisguise = false;

private:
    void OnZoneEnter(Collider& other) override;
};

}  // namespace kova
