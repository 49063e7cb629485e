#pragma once

#include "game/data/design/RankedMissionInfoManager.h"
#include "game/framework/views/ViewController.h"

namespace kova {

class Image;
class Label;
class RankedMissionModeGameManager;

/// The HUD's card for a ranked mission's goal: the objective line, then the count, green once the goal is met and
/// red once a death limit is reached. It only informs; the end point judges.
class ObjectivePanelController : public ViewController {
public:
    static void Describe(TypeBuilder<ObjectivePanelController>& type);

    // Words of the objective line, each a key of the localisation table.
    static constexpr std::string_view Destroy = "DESTROY";
    static constexpr std::string_view Enemies = "ENEMIES";
    static constexpr std::string_view Collect = "COLLECT";
    static constexpr std::string_view Currency = "CR";
    static constexpr std::string_view DeathCountBelow = "DEATH COUNT BELOW";
    static constexpr std::string_view ClearMissionUnder = "CLEAR MISSION UNDER";
    static constexpr std::string_view Seconds = "SECONDS";
    static constexpr std::string_view GoToEndpoint = "GO TO ENDPOINT";

    Ref<Image> background;
    Ref<Label> textObjective;
    Ref<Label> textProgress;
    Color objectiveClearColor = Color::Hex(0x5CE08A);
    Color objectiveFailColor = Color::Hex(0xFF5A5F);
    std::string objectiveFormat = "{0} {1} {2}";
    bool started = false;

    bool isComplete() const { return isComplete_; }
    bool hasFailed() const { return hasFailed_; }
    float progressCount() const { return progressCount_; }

    void InitializeObjective(RankedMissionType type, float requirement);
    static std::string ObjectiveLine(RankedMissionType type, float requirement, std::string_view format);
    bool HasProgress() const;
    void UpdateProgressCount();
    void UpdateProgress();
    void SwitchDisplay();

    void Show() override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    void DeactivateView() override;

private:
    void Tick() override;
    std::optional<float> CountedValue() const;
    void ShowObjective(bool showObjective);

    Ref<RankedMissionModeGameManager> gameManager_;
    RankedMissionType missionType_ = RankedMissionType::Undefined;
    bool isComplete_ = false;
    bool hasFailed_ = false;
    bool showObjective_ = true;
    float clearRequirement_ = 0;
    float progressCount_ = 0;
};

}  // namespace kova
