#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/data/Ids.h"
#include "game/data/design/Reward.h"

namespace kova {

class AudioClip;
class EndingViewController;
class Entity;
class LevelCountdownTimerController;
class ViewController;
class NPCPlayerBehaviour_Seek;
class PlayerEntity;

/// Anything in the scene that a step can be aimed at: an object, or a component standing for its object.
class Subject {
public:
    Subject(Ref<SceneObject> object) : object_(object) {}
    template <std::derived_from<Component> T>
    Subject(const Ref<T>& component) : object_(component->object()) {}

    const Ref<SceneObject>& object() const { return object_; }
    Vec3 position() const { return object_->position(); }

private:
    Ref<SceneObject> object_;
};

/// Tells a walk that is getting nowhere: one that has come no nearer its goal for a while, blocked by a crate or a
/// gap that its walker can't cross. A script that waits on a walk puts such a walker where it was going, so that it
/// never waits for ever.
class StallWatch {
public:
    static constexpr float StallDuration = 4;  ///< Seconds without headway.
    static constexpr float MinimumHeadway = 0.3f;

    void Begin(float distance);
    bool HasStalled(float distance);  ///< Call it every frame with the distance left.

private:
    float nearest_ = 0;
    double lastHeadway_ = 0;
};

/// The steps that scripts are made of. A script inherits them, and so reads one step a line:
///
///     Routine Ambush::Play() {
///         LockControls();
///         AlertOver(Player());
///         co_await CameraFocus(gate, 1, Clock::Real);
///         co_await Say("Dialog_Ambush");
///         co_await Until([this] { return Near(Player(), exit, 3); });
///         Win();
///     }
///
/// To go on without waiting for a step, `Start` it.
class GameEventUtil {
public:
    static constexpr std::string_view ExclamationIconPathInResources = "Effects/Exclamation_Blue";

    enum class Clock { Scaled, Real };

    // The squad and its controls
    static Ref<PlayerEntity> Player();  ///< The one selected at this moment.
    static void LockControls();
    static void UnlockControls();
    /// The HUD's touches, the pad, the player panel and all input. It keeps no memory of how they were.
    static void ToggleControlUI(bool active);
    static void TogglePlayerControllability(PlayerEntity& playerEntity, bool canControl);
    static void TogglePlayersInfiniteHp(bool infiniteHp);
    static void PlayerFaces(const Subject& subject);
    /// Unlocks a gadget the player has never had and puts it into the hero's slot; one owned already stays
    /// wherever the player put it.
    static void GiveGadgetOnce(PlayerEntity& hero, GadgetId gadget, int slot);
    /// Puts a gadget into a slot for this level only, at a set level; the saved loadout stays as it was. Showing it in
    /// the gadget menu is the script's to decide.
    static void LendGadget(PlayerEntity& hero, GadgetId gadget, int slot, int level);
    static void Face(PlayerEntity& who, const Subject& subject);  ///< Turns about the upright only.

    /// Plays steps with the level paused and the HUD deaf, so they must wait in real time. The level resumes
    /// afterwards even if they fail, and even if it was paused before.
    static Routine WhilePaused(Routine steps);

    // Words and signs
    /// Until the panel has closed. A missing dialog takes no time; over a lost run it waits for the revival.
    static Routine Say(std::string dialog);
    static Routine ShowDialog(Ref<Component> eventObject, std::string dialog);  ///< The wait runs on `eventObject`.
    static Routine UntilTheRunIsPlayedAgain();
    /// Until the level is being played and not paused: a step that acts on play waits out a lose view, a revival or
    /// a pause.
    static Routine UntilPlayIsOn();  ///< At once unless the run is lost, or revived and not yet going.
    static void AlertOver(const Ref<Entity>& entity) { DisplayExclamationIcon(*entity); }
    static void DisplayExclamationIcon(Entity& entity);
    static void DisplayExclamationIcon(Vec3 position, Ref<SceneObject> target);
    static void ToggleWarningOverlay(bool active);
    /// A story beat has taken the controls away (the pad is gone while the level runs): the squad is only
    /// watching or listening, and can't be hurt, whichever way the beat took them.
    static bool IsStoryHoldingControls();

    // The camera
    static void CameraFollows(const Subject& subject);
    static void CameraTargetSelectedPlayer();
    static void ReleaseCamera();  ///< It stays where it is.
    /// Slides until the subject is in the middle of the view. Release the camera first.
    static Routine CameraFocus(const Subject& subject, float duration, Clock clock);
    /// Takes the very pose of a point. Release the camera first.
    static Tween CameraGlide(const Subject& point, float duration, Clock clock);
    static Tween CameraGlide(Vec3 position, Quat rotation, float duration, Clock clock);  ///< To a pose of its own.
    /// Releases the camera, cuts short its other moves, and glides in real time.
    static Routine CameraFocusAt(Ref<SceneObject> focusPoint, float duration);
    static void LockOn(const Subject& subject);
    static void DropLockOn(const Subject& subject);

    // Actors
    static void Stage(const Ref<Component>& actor);  ///< It appears, but doesn't act until it is released.
    /// Activates an object and has its components set themselves up at once, as they would before their first frame,
    /// so that the set-up can't undo what the next steps do to them.
    static void Appear(const Ref<SceneObject>& object);
    static void Release(const Ref<Component>& actor) { actor->SetEnabled(true); }
    static void Walk(const Ref<NPCPlayerBehaviour_Seek>& walker, const Subject& goal);  ///< Takes it out of the squad.
    static bool Near(const Subject& a, const Subject& b, float distance);               ///< Height aside.
    /// Until every walker has reached its target. One that has got nowhere for a while is put there, so that a
    /// script waiting on a walk always goes on.
    static Routine Arrive(std::vector<Ref<NPCPlayerBehaviour_Seek>> walkers);
    /// Until the first of the walkers has reached its target, with the same care for one that gets nowhere.
    static Routine ArriveAny(std::vector<Ref<NPCPlayerBehaviour_Seek>> walkers);

    // Music and films
    static void Music(const Asset<AudioClip>& clip);  ///< Cross-fades. A revival comes back to it.
    static void MusicOff();
    static void ChangeBackgroundMusic(const Asset<AudioClip>& musicClip);  ///< The scene's controller decides how.
    static Routine PlayVideoOnMobile(std::string videoPath);
    /// Plays one of the level's cutscenes to its end. One that can't play (the level isn't being played, or has no
    /// such cutscene) takes no time, but still does its action: the steps after it stand on what that sets up.
    static Routine Cutscene(std::string name, std::function<void()> actionOnReady = {});
    /// The cutscene curtain's blink, without a letterbox, with the action done while the screen is covered. A level
    /// without a curtain does it at once.
    static Routine Transition(std::function<void()> actionWhileCovered);
    /// The camera stops following and takes the very pose of a point.
    static void HoldCameraAt(const Subject& point);

    // The run
    static void Win();
    /// The win view's result goes away on Continue instead of leaving the level, so that the story can go on.
    static void ResultClosesOnContinue();
    /// Wins the level and waits until the player has read the result and pressed Continue, which closes it.
    static Routine WinAndReadTheResult();
    /// Gives a reward, shows it on the reward panel and waits until the panel is closed.
    static Routine GiveAndShowReward(Reward reward);
    /// How a story leaves its last level: slowed while the fader covers the screen, then the level and the hero
    /// put away at normal speed, a pause, and the closing film when there is one, watched to its end.
    static Routine FadeOutTheLevel(Ref<ViewController> fader, Ref<SceneObject> levelObject,
                                   Ref<ViewController> closingFilm);
    /// The thanks at the end of a story for a few seconds, then the splash picture fading in; it stays.
    static Routine ThanksThenSplash(Ref<EndingViewController> view);
    static void ForbidRevival();
    /// Both start in the next frame.
    static Ref<LevelCountdownTimerController> StartCountdownTimer(float duration,
                                                                  std::function<void()> countdownFinishedAction,
                                                                  bool autoDestroyOnCountdownFinished);
    static Ref<LevelCountdownTimerController> CountDownTo(std::string_view eventName, float duration);
};

}  // namespace kova
