/*
 * Supplies the steps of a mission's ending, and the camera sequence of an ending with a tower. A
 * concrete ending awaits them in the order it needs. They change shared singletons such as the HUD
 * and the camera, so their effects outlast the routine. TowerCamera leaves the main camera
 * parented to its rig, and TransitionOut detaches it.
 */
#include "game/modes/SpecialMissionEnding.h"

#include "engine/animation/Animator.h"
#include "game/data/run/GameManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/UIViewController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

KOVA_TYPE(SpecialMissionEnding, GameEventObject) {
    KOVA_FIELDS(perfectReward, alternativePerfectReward, standardReward, alternativeStandardReward,
                endingPanelController);
}

KOVA_TYPE(TowerRigEnding, SpecialMissionEnding) {
    KOVA_FIELDS(level, towerCameraRigAnimator, towerCameraRig, cameraRigTransitionDuration, towerAnimator);
}

// Owning perfectReward but not the standard one, a player gets standardReward for another perfect
// run; owning both leads to alternativePerfectReward. Whether an alternative is owned already
// isn't checked. The result refers to a member, so it lives no longer than this ending.
const Reward& SpecialMissionEnding::ChooseReward(bool isPerfect) const {
    PlayerInventory& inventory = GameDataManager::gameData()->playerInventory();
    const bool ownsStandard = inventory.ContainsItem(standardReward.id);
    if (!isPerfect) return ownsStandard ? alternativeStandardReward : standardReward;
    if (!inventory.ContainsItem(perfectReward.id)) return perfectReward;
    return ownsStandard ? alternativePerfectReward : standardReward;
}

bool SpecialMissionEnding::IsRunInPlay() { return GameManager::instance()->gameState() == GameState::Started; }

void SpecialMissionEnding::LeaveForLevelSelection() {
    GameSceneManager::GoToScene(ProjectConstants::Scenes::LEVEL_SELECTION, false);
}

void SpecialMissionEnding::LockForEnding() {
    GameUIManager::instance()->ToggleHUDInteractability(false);
    VirtualPadController::instance()->ToggleActive(false);
    Player()->characterController->canControl = false;
    PlayerPanelController::instance()->ToggleActive(false);
    MainCameraController::instance()->SetEnabled(false);
}

Routine SpecialMissionEnding::TransitionOut(Ref<SceneObject> level) {
    // Detached first, since a camera parented beneath the level would be switched off with it.
    MainCameraController::mainCameraTransform()->SetParent(nullptr);
    level->SetActive(false);
    Player()->object().SetActive(false);
    co_await NextFrame();
}

Routine SpecialMissionEnding::OpenEndingPanel() {
    endingPanelController->Show();
    co_await endingPanelController->WaitForReady();
}

Routine SpecialMissionEnding::GiveRewards(bool isPerfect) { co_await GiveAndShowReward(ChooseReward(isPerfect)); }

Routine TowerRigEnding::TowerCamera(std::string dialog) {
    co_await CameraGlide(towerCameraRig, cameraRigTransitionDuration, Clock::Scaled);
    // Attached after the glide and before the animator is enabled, so the rig's first movement
    // already carries the camera.
    MainCameraController::mainCameraTransform()->SetParent(towerCameraRig);
    towerCameraRigAnimator->SetEnabled(true);
    co_await Until([this] { return IsRigStateCompleted(FocusTower); });

    towerAnimator->SetBool(LightOn, true);
    towerCameraRigAnimator->SetBool(LightOn, true);
    co_await Until([this] { return IsRigStateCompleted(TowerRoaming); });
    if (!dialog.empty()) co_await Say(dialog);

    towerCameraRigAnimator->SetBool(ReadyToExit, true);
    co_await Until([this] { return IsRigStateCompleted(TowerExit); });
}

// The name counts as well as the time: just after a flag is set, the finished state may still be
// current with its time at 1, and must not pass for the next one.
bool TowerRigEnding::IsRigStateCompleted(AnimatorId state) const {
    const AnimatorStateInfo current = towerCameraRigAnimator->CurrentState(0);
    return current.name == state && current.normalizedTime >= 1;
}

}  // namespace kova
