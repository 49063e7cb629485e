#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "game/data/design/Reward.h"
#include "game/events/framework/GameScript.h"

namespace kova {

class Animator;
class UIViewController;

/// The close of a seasonal mission: the run is frozen, a closing sequence plays, the mission's own panel is read, and
/// one reward is handed out, chosen by how the run went and by what the player owns already.
class SpecialMissionEnding : public GameScript {
public:
    static void Describe(TypeBuilder<SpecialMissionEnding>& type);

    Reward perfectReward;
    Reward alternativePerfectReward;   ///< For a perfect run by a player who owns both the others.
    Reward standardReward;             ///< Also the second prize of a perfect run, while it isn't owned.
    Reward alternativeStandardReward;  ///< For a run short of perfect by a player who owns the standard one.
    Ref<UIViewController> endingPanelController;

    /// Which of the four a run earns, as things stand in the player's inventory.
    const Reward& ChooseReward(bool isPerfect) const;

protected:
    /// An ending that wins the run must find it still being played: one reached after the squad was lost would hand
    /// a lost run its reward.
    static bool IsRunInPlay();
    static void LeaveForLevelSelection();
    /// Puts the HUD away, deafens it, stills the hero and leaves the camera where it is.
    static void LockForEnding();
    /// The camera stays where it is, on its own, and the level and the hero are put away behind it.
    static Routine TransitionOut(Ref<SceneObject> level);

    /// Until the panel stands open.
    Routine OpenEndingPanel();
    Routine GiveRewards(bool isPerfect);
};

/// An ending that hands the camera to a rig circling a landmark tower, whose lights come on as it comes round.
class TowerRigEnding : public SpecialMissionEnding {
public:
    static void Describe(TypeBuilder<TowerRigEnding>& type);

    static constexpr AnimatorId LightOn = "lightOn";  ///< On the tower and on the rig.
    static constexpr AnimatorId ReadyToExit = "readyToExit";
    static constexpr AnimatorId FocusTower = "FocusTower";
    static constexpr AnimatorId TowerRoaming = "TowerRoaming";
    static constexpr AnimatorId TowerExit = "TowerExit";

    Ref<SceneObject> level;                ///< The geometry root, put away at the end.
    Ref<Animator> towerCameraRigAnimator;  ///< Starts disabled, so that the rig waits for the camera.
    Ref<SceneObject> towerCameraRig;       ///< Where the camera rides; moved by `towerCameraRigAnimator`.
    float cameraRigTransitionDuration = 1;
    Ref<Animator> towerAnimator;

protected:
    /// With a dialog, it is read while the rig circles the lit tower, before the rig pulls away.
    Routine TowerCamera(std::string dialog);

private:
    bool IsRigStateCompleted(AnimatorId state) const;
};

}  // namespace kova
