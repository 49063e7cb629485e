/*
 * Joins upgrade curves from the design data with levels in the save. Each subclass supplies its
 * curve and a pointer to its saved level, and the base class works out progress, price and
 * permission from these two. The pointer leads into the save data, so raising a level changes it
 * at once.
 */
#include "game/data/design/UpgradeItem.h"

#include "engine/scene/Broadcaster.h"
#include "game/data/LevelStats.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/data/save/GameDataManager.h"

namespace kova {

namespace {

std::string TextForLevel(const std::vector<std::string>& texts, int level) {
    return texts.empty() ? "" : LevelStatsUtility::GetCurrentStats(texts, level);
}

/// A member of a record that may not be there.
template <class Pointer, class Record, class T>
auto* MemberOf(const Pointer& record, T Record::* member) {
    // The address lies inside the record, so writing through it changes the record, and it must
    // not outlive it.
    return record ? &(*record.*member) : nullptr;
}

// The default curve has limit 0, so an item without design data counts as at its limit and
// CanUpgrade refuses it.
UpgradeInfo OrEmpty(const UpgradeInfo* curve) { return curve ? *curve : UpgradeInfo(); }

}  // namespace

KOVA_TYPE(UpgradeItemInfo) { KOVA_FIELDS(names, descriptions, icons); }

KOVA_PLAIN_TYPE(UpgradeItem);
KOVA_PLAIN_TYPE(UpgradeItem_HP, UpgradeItem);
KOVA_TYPE(UpgradeItem_Weapon, UpgradeItem) { KOVA_FIELDS(weaponId); }
KOVA_TYPE(UpgradeItem_Gadget, UpgradeItem) { KOVA_FIELDS(gadgetId); }

std::string UpgradeItemInfo::GetName(int level) const { return TextForLevel(names, level); }
std::string UpgradeItemInfo::GetDescription(int level) const { return TextForLevel(descriptions, level); }
std::string UpgradeItemInfo::GetIcon(int level) const { return TextForLevel(icons, level); }

int UpgradeItem::currentLevel() const {
    const int* level = savedLevel();
    return level ? *level : 0;
}

float UpgradeItem::levelProgressPercent() const {
    // The limit is tested first, so level 1 of 1 counts as full without interpolating over an
    // empty range. With base 1 and limit 5, level 3 gives 0.5.
    return ReachLevelLimit() ? 1 : InverseLerp(float(baseLevel()), float(levelLimit()), float(currentLevel()));
}

bool UpgradeItem::CanUpgrade() const {
    return !ReachLevelLimit() && GameDataManager::gameData()->currency() >= upgradeCost();
}

void UpgradeItem::Upgrade() {
    // The level rises before OnUpgraded, whose limit check and listeners need the new one.
    ApplyUpgrade();
    OnUpgraded();
}

// Checks neither limit nor currency, so CanUpgrade has to be asked first.
void UpgradeItem::ApplyUpgrade() {
    if (int* level = savedLevel()) ++*level;
}

void UpgradeItem::OnUpgraded() {
    ++GameDataManager::gameData()->gameStatistics().upgradeCount;
    Broadcaster::Send("NewUpgrade", Ref(this));
    // With limit 5, the step from 4 to 5 sends both messages, this one last.
    if (ReachLevelLimit()) Broadcaster::Send("UpgradeLimitReached", Ref(this));
}

void UpgradeItem::Downgrade() {
    // Level 1 is the floor, and a locked gadget stays at 0.
    if (int* level = savedLevel(); level && *level > 1) --*level;
}

UpgradeInfo UpgradeItem_HP::curve() const {
    return OrEmpty(MemberOf(PlayerInfoManager::GetPlayerInfo(playerId), &PlayerInfo::hpUpgradeInfo));
}

int* UpgradeItem_HP::savedLevel() const {
    // This field is used as the upgrade's level, not as an amount of health.
    return MemberOf(GameDataManager::gameData()->GetPlayerStatsData(playerId), &PlayerStatsData::hpMax);
}

UpgradeInfo UpgradeItem_Weapon::curve() const {
    return OrEmpty(MemberOf(PlayerInfoManager::GetPlayerInfo(playerId), &PlayerInfo::weaponUpgradeInfo));
}

int* UpgradeItem_Weapon::savedLevel() const {
    return MemberOf(GameDataManager::gameData()->GetPlayerStatsData(playerId), &PlayerStatsData::weaponLevel);
}

UpgradeInfo UpgradeItem_Gadget::curve() const {
    return OrEmpty(MemberOf(GadgetInfoManager::GetGadgetInfo(gadgetId), &GadgetInfo::upgradeInfo));
}

int* UpgradeItem_Gadget::savedLevel() const {
    return MemberOf(GameDataManager::gameData()->GetGadgetStatsData(gadgetId), &GadgetStatsData::level);
}

}  // namespace kova
