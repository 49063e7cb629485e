#pragma once

#include "game/data/Ids.h"
#include "game/data/design/UpgradeInfo.h"

namespace kova {

/// An upgrade's texts in one language, and its icons. Item 0 is for level 1, and the last serves all later levels.
struct UpgradeItemInfo {
    static void Describe(TypeBuilder<UpgradeItemInfo>& type);

    virtual ~UpgradeItemInfo() = default;
    virtual std::string GetName(int level) const;
    std::string GetDescription(int level) const;
    std::string GetIcon(int level) const;

    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    std::vector<std::string> icons;
};

/// One stat of one character that crons can raise. The level itself lives in the save.
class UpgradeItem : public Object {
public:
    virtual std::string id() const = 0;
    virtual int baseLevel() const { return curve().baseLevel; }
    virtual int currentLevel() const;  ///< 0 for a gadget that is still locked.
    virtual int levelLimit() const { return curve().limit; }
    virtual int upgradeCost() const { return curve().GetCostForLevel(currentLevel() + 1); }

    float levelProgressPercent() const;  ///< 0..1
    std::string currentName() const { return itemInfo.GetName(currentLevel()); }
    std::string currentDescription() const { return itemInfo.GetDescription(currentLevel()); }
    std::string currentIcon() const { return itemInfo.GetIcon(currentLevel()); }

    bool ReachLevelLimit() const { return currentLevel() >= levelLimit(); }
    virtual bool CanUpgrade() const;

    /// Neither pays nor saves: the store does both.
    void Upgrade();
    virtual void ApplyUpgrade();
    /// Counts the upgrade, and broadcasts "NewUpgrade" and "UpgradeLimitReached" with a `Ref<UpgradeItem>`.
    virtual void OnUpgraded();
    virtual void Downgrade();

    CharacterId playerId = CharacterId::Undefined;
    UpgradeItemInfo itemInfo;

protected:
    virtual UpgradeInfo curve() const = 0;
    virtual int* savedLevel() const = 0;  ///< Null when the save has no entry for it.
};

class UpgradeItem_HP : public UpgradeItem {
public:
    static constexpr std::string_view Id = "HP";

    std::string id() const override { return std::string(Id); }

protected:
    UpgradeInfo curve() const override;
    int* savedLevel() const override;
};

class UpgradeItem_Weapon : public UpgradeItem {
public:
    static void Describe(TypeBuilder<UpgradeItem_Weapon>& type);

    std::string id() const override { return weaponId; }

    std::string weaponId;

protected:
    UpgradeInfo curve() const override;
    int* savedLevel() const override;
};

class UpgradeItem_Gadget : public UpgradeItem {
public:
    static void Describe(TypeBuilder<UpgradeItem_Gadget>& type);

    std::string id() const override { return EnumName(gadgetId); }

    GadgetId gadgetId = GadgetId::Undefined;

protected:
    UpgradeInfo curve() const override;
    int* savedLevel() const override;
};

}  // namespace kova
