#pragma once

#include "game/data/Ids.h"
#include "game/data/design/Reward.h"

namespace kova {

class Sprite;

/// A daily mission as the designers write it. Titles and descriptions are formats, or keys of the localisation table.
struct MissionInfo {
    static void Describe(TypeBuilder<MissionInfo>& type);
    virtual ~MissionInfo() = default;

    std::string id;  ///< Also the id of the saved record while the mission is active.
    std::string title;
    std::string description;
    std::string descriptionKey;  ///< When set, its text stands in for `description`.
    std::string icon;            ///< Under "Mission/Icons"; empty for the kind's own.
    float targetProgress = 0;
    bool hasCountableProgress = true;
    int difficultyLevel = 1;
    float probability = 1;  ///< Its weight in the draw.
    Reward reward;
    bool isAvailableInitially = false;

    virtual std::string formattedDescription() const;
    virtual std::string formattedTitle() const;
    /// The name of the tracker template that follows it.
    virtual std::string missionObjectTypeName() const { return "MissionInfo"; }
    virtual bool IsMissionAvailable() const { return false; }
    virtual Asset<Sprite> LoadIcon();
};

/// Clear one story level within a time.
struct MissionInfo_CompleteLevelInTime : MissionInfo {
    static void Describe(TypeBuilder<MissionInfo_CompleteLevelInTime>& type);

    int level = 0;  ///< Overall story level number.

    std::string formattedDescription() const override;
    std::string formattedTitle() const override;
    std::string missionObjectTypeName() const override { return "Mission_CompleteLevelInTime"; }
    bool IsMissionAvailable() const override;
    Asset<Sprite> LoadIcon() override;
};

/// Destroy a number of enemies of one kind.
struct MissionInfo_DestroyEnemy : MissionInfo {
    static void Describe(TypeBuilder<MissionInfo_DestroyEnemy>& type);

    EnemyId enemyId = EnemyId::Undefined;

    std::string formattedDescription() const override;
    std::string missionObjectTypeName() const override { return "Mission_DestroyEnemy"; }
    bool IsMissionAvailable() const override;
    Asset<Sprite> LoadIcon() override;
};

}  // namespace kova
