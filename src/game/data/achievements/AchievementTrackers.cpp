// The trackers. Only their templates name them, so they need no header.
#include "engine/scene/Broadcaster.h"
#include "game/data/achievements/AchievementObject.h"
#include "game/data/design/UpgradeItemInfoManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"

namespace kova {
namespace {

// The save is dereferenced unchecked, so it has to exist by the time a tracker is first asked,
// which can be as early as AchievementObject::Initialize.
GameData& Save() { return *GameDataManager::gameData(); }

/// Reads a statistic of the save, or asks it a question.
template <auto Source>
float Measure() {
    // A pointer to a data member is read from the statistics; otherwise Source is called as a
    // method of GameData. It takes if constexpr because each branch compiles only for its own kind
    // of pointer.
    if constexpr (std::is_member_object_pointer_v<decltype(Source)>) {
        return float(Save().gameStatistics().*Source);
    } else {
        return float((Save().*Source)());
    }
}

/// 1 once the statistic has been counted at all.
template <auto Source>
float Ever() {
    // Counts of 1 and 7 both give 1, so the achievement's target has to be 1; with a target of 2
    // it would stay at 0.5.
    return Measure<Source>() > 0 ? 1 : 0;
}

/// The pattern that all trackers follow: check the progress whenever one message is broadcast.
class Tracker : public AchievementObject {
public:
    /// With a `hero`, it is revealed at that hero's debut; without one, from the start.
    Tracker(std::string_view message, float (*progress)(), CharacterId hero = CharacterId::Undefined)
        : message_(message), progress_(progress), hero_(hero) {}

    void OnSceneLoaded() override {
        // Scene loads empty the broadcaster, so subscriptions do not pile up. A completed tracker
        // no longer listens from the next scene on; until then OnProgressUpdated ignores its
        // messages.
        if (!isCompleted()) Listen(message_);
    }
    float GetCurrentProgress() const override { return progress_(); }
    bool IsRevealed() const override { return hero_ == CharacterId::Undefined || Save().IsCharacterDebuted(hero_); }

protected:
    // Override this for a message that carries an argument, as GadgetUseTracker does. The progress
    // is read when the message arrives, so the sender has to update the statistic before it
    // broadcasts.
    virtual void Listen(std::string_view message) {
        Broadcaster::On(message).Subscribe(this, &Tracker::OnProgressUpdated);
    }

private:
    // Only a view: the text must outlive the tracker, as string literals do.
    std::string_view message_;
    float (*progress_)();
    CharacterId hero_;
};

/// Follows one gadget, and is revealed with it.
class Achievement_Gadget : public Tracker {
public:
    static void Describe(TypeBuilder<Achievement_Gadget>& type);

    using Tracker::Tracker;
    // Replaces the hero rule of Tracker, so a hero passed to the constructor has no effect here.
    bool IsRevealed() const override { return Save().IsGadgetUnlocked(gadgetId); }

    // Must name the gadget whose statistic the constructor was given, or a GadgetUseTracker checks
    // its progress at the wrong uses.
    GadgetId gadgetId = GadgetId::Undefined;
};

/// Checks only when its own gadget is used.
class GadgetUseTracker : public Achievement_Gadget {
public:
    explicit GadgetUseTracker(float (*progress)()) : Achievement_Gadget("UseGadget", progress) {}

protected:
    void Listen(std::string_view message) override {
        Broadcaster::On<GadgetId>(message).Subscribe(this, [this](GadgetId used) {
            if (used == gadgetId) OnProgressUpdated();
        });
    }
};

class Achievement_MasterYoyoBlast : public Tracker {
public:
    Achievement_MasterYoyoBlast() : Tracker("UseWeapon", Measure<&GameStatistics::usageCount_YoyoBlast>) {}

protected:
    void Listen(std::string_view message) override {
        Broadcaster::On<Ref<Entity>>(message).Subscribe(this, [this](const Ref<Entity>& user) {
            // The user can be any Entity; the cast gives an empty Ref for one that is no player,
            // so player is tested before its characterId is read.
            const Ref<PlayerEntity> player = user.As<PlayerEntity>();
            if (player && player->characterId == CharacterId::Tavro) OnProgressUpdated();
        });
    }
};

/// Complete when all of one character's upgrades are at their limit.
class Achievement_CompleteUpgrades : public Tracker {
public:
    static void Describe(TypeBuilder<Achievement_CompleteUpgrades>& type);

    // The function only satisfies Tracker's constructor: completion is judged by the overridden
    // GetCurrentProgressPercent, while GetCurrentProgress stays 0.
    Achievement_CompleteUpgrades() : Tracker("UpgradeLimitReached", [] { return 0.f; }) {}

    bool IsRevealed() const override { return Save().IsCharacterDebuted(playerId); }

    // Takes the mean of the items' own percentages, so targetProgress plays no part. Four items at
    // 1, 1, 1 and 0.5 sum to 3.5 and give 0.875.
    float GetCurrentProgressPercent() const override {
        const auto& items = UpgradeItemInfoManager::LoadPlayerUpgradeItems(playerId);
        float sum = 0;
        for (const auto& item : items) sum += item->levelProgressPercent();
        // Having no items counts as 0 rather than complete, which also avoids dividing by zero.
        return items.empty() ? 0 : Clamp01(sum / float(items.size()));
    }

    CharacterId playerId = CharacterId::Undefined;
};

}  // namespace

// Tracker itself is not registered, so reflection is given AchievementObject as the parent. The
// gadget trackers below name Achievement_Gadget as theirs, the type that registers gadgetId.
KOVA_TYPE(Achievement_Gadget, AchievementObject) { KOVA_FIELDS(gadgetId); }
KOVA_TYPE(Achievement_CompleteUpgrades, AchievementObject) { KOVA_FIELDS(playerId); }
KOVA_PLAIN_TYPE(Achievement_MasterYoyoBlast, AchievementObject);

// Content needs a class for each of the rest, though they differ only in what they hand to their base.
#define KOVA_TRACKER(Class, Base, ...) \
    struct Class : Base {              \
        Class() : Base(__VA_ARGS__) {} \
    };                                 \
    KOVA_PLAIN_TYPE(Class, std::conditional_t<std::is_same_v<Base, Tracker>, AchievementObject, Achievement_Gadget>)

namespace {

using Stats = GameStatistics;

// The record's targetProgress sets the goal, so one class can serve several achievements: with 500
// collected, a target of 1000 stands at 0.5 and a target of 100 at 1.
KOVA_TRACKER(Achievement_CollectCurrency, Tracker, "CurrencyUpdated", Measure<&Stats::collectedCurrencyTotal>);
KOVA_TRACKER(Achievement_CollectStars, Tracker, "LevelCompleted", Measure<&GameData::GetCompletedGameLevelStarsTotal>);
KOVA_TRACKER(Achievement_CompleteLevel, Tracker, "NewLevelRecordAdded", Measure<&GameData::GetCompletedLevelCount>);
KOVA_TRACKER(Achievement_CompleteRank, Tracker, "NewRankMissionRecordAdded",
             Measure<&GameData::GetCompletedRankedMissionCount>);
KOVA_TRACKER(Achievement_DestroyEnemy, Tracker, "EnemyDestroyedByPlayer", Measure<&Stats::destroyedEnemyCount>);
KOVA_TRACKER(Achievement_FirstUpgrade, Tracker, "NewUpgrade", Ever<&Stats::upgradeCount>);
KOVA_TRACKER(Achievement_PlayerRevival, Tracker, "PlayerRevived", Ever<&Stats::playerRevivalCount>);

// The last argument ties the reveal to the hero's debut; the trackers above leave it out and are
// visible from the start.
KOVA_TRACKER(Achievement_MasterDunmoPunch, Tracker, "DestroyEnemyWithDunmoPunch",
             Measure<&Stats::destroyedEnemyCount_DunmoPunch>, CharacterId::Dunmo);
KOVA_TRACKER(Achievement_MasterPawStrike, Tracker, "StunEnemyWithPawStrike",
             Measure<&Stats::stunnedEnemyCount_PawStrike>, CharacterId::Pirel);
KOVA_TRACKER(Achievement_MasterSlingshot, Tracker, "DestroyEnemyWithSlingshot",
             Measure<&Stats::destroyedEnemyCount_Slingshot>, CharacterId::Serrin);
KOVA_TRACKER(Achievement_MasterCombatSuit, Tracker, "DestroyEnemyWithCombatSuit",
             Measure<&Stats::destroyedEnemyCount_CombatSuit>, CharacterId::Kalder);
KOVA_TRACKER(Achievement_MasterLollipopStick, Tracker, "StunEnemyWithLollipopStick",
             Measure<&Stats::stunnedEnemyCount_LollipopStick>, CharacterId::Kalder);

// These share the "UseGadget" message and are told apart by gadgetId. SCANRA and Camofur measure
// time instead of uses, yet it is still compared with the target only when such a message arrives.
KOVA_TRACKER(Achievement_MasterAeroBoots, GadgetUseTracker, Measure<&Stats::usageCount_AeroBoots>);
KOVA_TRACKER(Achievement_MasterAeroBootsII, GadgetUseTracker, Measure<&Stats::usageCount_AeroBootsII>);
KOVA_TRACKER(Achievement_MasterSCANRA, GadgetUseTracker, Measure<&Stats::usageTime_SCANRA>);
KOVA_TRACKER(Achievement_MasterCamofur, GadgetUseTracker, Measure<&Stats::usageTime_Camofur>);
KOVA_TRACKER(Achievement_MasterCamouflageSuit, GadgetUseTracker, Measure<&Stats::usageCount_CamouflageSuit>);
KOVA_TRACKER(Achievement_MasterDashSuit, GadgetUseTracker, Measure<&Stats::usageCount_DashSuit>);
KOVA_TRACKER(Achievement_MasterFireBomb, GadgetUseTracker, Measure<&Stats::usageCount_FireBomb>);
KOVA_TRACKER(Achievement_MasterLightningBall, GadgetUseTracker, Measure<&Stats::usageCount_LightningBall>);
KOVA_TRACKER(Achievement_MasterPawSprint, GadgetUseTracker, Measure<&Stats::usageCount_PawSprint>);

// The message already stands for one particular feat, so no filter is needed and gadgetId decides
// only the reveal.
KOVA_TRACKER(Achievement_MasterArmorCharge, Achievement_Gadget, "BreakWallWithArmorCharge",
             Measure<&Stats::destroyedWallCount_ArmorCharge>);
KOVA_TRACKER(Achievement_MasterPlasmaShield, Achievement_Gadget, "BlockWithPlasmaShield",
             Measure<&Stats::blockCount_PlasmaShield>);
KOVA_TRACKER(Achievement_MasterYoyoBounce, Achievement_Gadget, "DestroyedEnemyWithYoyoBounce",
             Measure<&Stats::destroyedEnemyCount_YoyoBounce>);
KOVA_TRACKER(Achievement_MasterYoyoShield, Achievement_Gadget, "BlockWithYoyoShield",
             Measure<&Stats::blockCount_YoyoShield>);

}  // namespace
}  // namespace kova
