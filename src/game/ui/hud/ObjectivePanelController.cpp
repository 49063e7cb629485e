/*
 * Tracks a ranked mission's goal and shows the objective line or the running count. The
 * mission-started event sets the goal and resets the counters; Tick then polls the game manager,
 * once the view is ready and `started` is set, and updates the labels only when the count has
 * risen. Goals that need a minimum count are reported to the mission manager when met, while a
 * death limit can only fail.
 */
#include "game/ui/hud/ObjectivePanelController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/modes/RankedMissionMissionManager.h"
#include "game/modes/RankedMissionModeGameManager.h"

namespace kova {

KOVA_TYPE(ObjectivePanelController, ViewController) {
    KOVA_FIELDS(background, textObjective, textProgress, objectiveClearColor, objectiveFailColor, objectiveFormat);
    KOVA_METHODS(SwitchDisplay);
}

std::string ObjectivePanelController::ObjectiveLine(RankedMissionType type, float requirement,
                                                    std::string_view format) {
    // Trim drops the gap that an empty noun leaves: with "{0} {1} {2}" a death limit of 3 would
    // otherwise end in a space. An empty noun is not looked up in the table.
    const auto line = [&](std::string_view verb, std::string_view noun) {
        const std::string localizedNoun = noun.empty() ? "" : LocalizationManager::Localize(noun);
        return std::string(
            Trim(Format(format, LocalizationManager::Localize(verb), FormatNumber(requirement), localizedNoun)));
    };
    switch (type) {
        case RankedMissionType::EnemyCount: return line(Destroy, Enemies);
        case RankedMissionType::CronCount: return line(Collect, Currency);
        case RankedMissionType::DeathCount: return line(DeathCountBelow, "");
        case RankedMissionType::TimeAttack: return line(ClearMissionUnder, Seconds);
        default: return "";
    }
}

void ObjectivePanelController::OnActivated() {
    if (const auto manager = RankedMissionMissionManager::instance())
        manager->MissionStartedEvent.Subscribe(this, &ObjectivePanelController::InitializeObjective);
    // May be empty if another kind of game manager runs the level; CountedValue then yields
    // nothing and Tick finds no progress.
    gameManager_ = GameManager::instance().As<RankedMissionModeGameManager>();
}

void ObjectivePanelController::OnDeactivated() {
    if (const auto manager = RankedMissionMissionManager::instance()) manager->MissionStartedEvent.UnsubscribeAll(this);
}

void ObjectivePanelController::Tick() {
    const GameState state = GameManager::instance()->gameState();
    if (state == GameState::Completed || state == GameState::GameOver) Close();
    if (viewState() == ViewState::Ready && started && HasProgress()) UpdateProgress();
}

void ObjectivePanelController::InitializeObjective(RankedMissionType type, float requirement) {
    isComplete_ = false;
    hasFailed_ = false;
    // HasProgress compares against this, so a count of 0 is no progress and the objective line
    // stays up until the first one.
    progressCount_ = 0;
    missionType_ = type;
    clearRequirement_ = requirement;
    started = true;

    const std::string line = ObjectiveLine(type, requirement, objectiveFormat);
    textObjective->SetText(line);
    if (const auto manager = RankedMissionMissionManager::instance()) manager->objectiveText = line;
    ShowObjective(true);
}

std::optional<float> ObjectivePanelController::CountedValue() const {
    if (!gameManager_) return std::nullopt;
    switch (missionType_) {
        case RankedMissionType::EnemyCount: return float(gameManager_->currentEnemyKilled());
        case RankedMissionType::CronCount: return float(gameManager_->collectedCronCount());
        case RankedMissionType::DeathCount: return float(gameManager_->revivalCount);
        // A time attack has no count here, so HasProgress stays false and Tick leaves its
        // objective line alone.
        default: return std::nullopt;
    }
}

bool ObjectivePanelController::HasProgress() const {
    const std::optional<float> counted = CountedValue();
    return counted && *counted > progressCount_;
}

void ObjectivePanelController::UpdateProgressCount() {
    if (const std::optional<float> counted = CountedValue()) progressCount_ = *counted;
}

void ObjectivePanelController::UpdateProgress() {
    UpdateProgressCount();
    if (showObjective_ && progressCount_ > 0) ShowObjective(false);

    // For a goal of 10, a jump from 9 to 12 leaves -2 and still completes it. The flag keeps later
    // counts from reporting it again. A death count is left out, since reaching that number is a
    // failure.
    if (!isComplete_ && missionType_ != RankedMissionType::DeathCount && clearRequirement_ - progressCount_ <= 0) {
        isComplete_ = true;
        if (const auto manager = RankedMissionMissionManager::instance()) manager->OnObjectiveCompleted();
    }

    const float shown = std::max(progressCount_, 0.f);
    // The count that reaches the death limit is still written, in red; only the counts after it are left out.
    const bool hadFailed = hasFailed_;
    if (missionType_ == RankedMissionType::DeathCount && shown >= clearRequirement_ && !hasFailed_) {
        hasFailed_ = true;
        textProgress->SetColor(objectiveFailColor);
    }
    // With a limit of 3, the third death turns the label red and still writes 3; at the fourth the
    // flag was already set, so the 3 stays.
    if (hadFailed) return;

    textProgress->SetText(FormatNumber(shown));
    if (!isComplete_) return;

    // The count stays, green, and the line beside it says where to go now.
    textObjective->SetText(LocalizationManager::Localize(GoToEndpoint));
    // ShowObjective(false) hid this line when counting began, so it is switched on again to stand
    // beside the count.
    textObjective->object().SetActive(true);
    textProgress->SetColor(objectiveClearColor);
}

void ObjectivePanelController::ShowObjective(bool showObjective) {
    showObjective_ = showObjective;
    textObjective->object().SetActive(showObjective);
    textProgress->object().SetActive(!showObjective);
}

void ObjectivePanelController::SwitchDisplay() { ShowObjective(!showObjective_); }

void ObjectivePanelController::Show() {
    started = true;
    ViewController::Show();
}

void ObjectivePanelController::DeactivateView() {
    ViewController::DeactivateView();
    // Tick leaves the count alone until Show or a new objective sets this again.
    started = false;
}

}  // namespace kova
