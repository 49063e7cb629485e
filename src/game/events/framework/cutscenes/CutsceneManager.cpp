/*
 * Plays cutscenes and lends them the main camera while they run. CutscenePlayer hands the named
 * cutscene to Begin, and PlayOnTransitionReady later starts its timeline. The end travels back
 * through events: the timeline's stop raises the object's CutsceneCompletedEvent, which calls
 * OnPerformanceCompleted on the player. Finish undoes what Initialize set up, returning the camera
 * and switching the object off.
 */
#include "game/events/framework/cutscenes/CutsceneManager.h"

#include "engine/animation/Timeline.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/framework/views/ViewController.h"

namespace kova {

KOVA_TYPE(CutsceneCameraPlaceholder, Component) { KOVA_FIELDS(cameraPlaceholder, shouldRevertCameraTransform); }

void CutsceneCameraPlaceholder::Intialize() {
    MainCameraController& rig = *MainCameraController::instance();
    SceneObject& camera = rig.object();
    // Saved before the camera is moved, since its parent and local pose refer to the mount
    // afterwards.
    originalCameraParent_ = camera.parent();
    originalCameraLocalPosition_ = camera.localPosition();
    originalCameraLocalRotation_ = camera.localRotation();

    camera.SetParent(cameraPlaceholder);
    // A zero offset puts the camera exactly on the mount, so it goes wherever the timeline moves
    // that.
    camera.SetLocalPose(kZero, kIdentity, camera.localScale());
    // Off for as long as the cutscene has the camera, so that the controller does not steer it as
    // well.
    rig.SetEnabled(false);
}

void CutsceneCameraPlaceholder::Revert() {
    MainCameraController& rig = *MainCameraController::instance();
    SceneObject& camera = rig.object();
    camera.SetParent(originalCameraParent_);
    // Comes after the parent is restored, because the saved pose is local to that parent.
    if (shouldRevertCameraTransform)
        camera.SetLocalPose(originalCameraLocalPosition_, originalCameraLocalRotation_, camera.localScale());
    rig.SetEnabled(true);
}

KOVA_TYPE(CutsceneObject, Performance) { KOVA_FIELDS(timelinePlayer, cameraPlaceholder); }

void CutsceneObject::Initialize() {
    object().SetActive(true);
    if (cameraPlaceholder) cameraPlaceholder->Intialize();
    timelinePlayer->Play();
    // Clears the subscription of an earlier showing, so that one stop does not announce the end
    // twice when a cutscene is played again.
    timelinePlayer->StoppedEvent.UnsubscribeAll(this);
    timelinePlayer->StoppedEvent.Subscribe(this, &CutsceneObject::OnTimelineStopped);
}

void CutsceneObject::Finish() {
    if (cameraPlaceholder) cameraPlaceholder->Revert();
    object().SetActive(false);
}

KOVA_TYPE(CutsceneViewManager, TransitionCurtain) { KOVA_FIELDS(cutsceneTransitionView, letterbox); }

void CutsceneViewManager::ToggleLetterbox(bool active) {
    if (letterbox) letterbox->SetActive(active);
}

KOVA_TYPE(CutscenePlayer, Component) { KOVA_FIELDS(viewManager, cutsceneObjects); }

void CutscenePlayer::Play(std::string_view cutsceneObjectName, std::function<void()> actionOnReady) {
    Begin(FindNamed(cutsceneObjects, cutsceneObjectName), std::move(actionOnReady));
}

Routine CutscenePlayer::PlayToEnd(std::string cutsceneObjectName, std::function<void()> actionOnReady) {
    // The action is copied, not moved, because the branch below may still need it.
    Play(cutsceneObjectName, actionOnReady);
    // Not playing right after Play means that the cutscene was not taken up, so the action is done
    // here and the caller goes straight on.
    if (!isPlaying()) {
        if (actionOnReady) actionOnReady();
        co_return;
    }
    co_await WaitForCompleted();
}

void CutscenePlayer::PlayOnTransitionReady() {
    CutsceneObject& cutscene = *currentCutsceneObject();
    cutscene.Initialize();
    cutscene.CutsceneCompletedEvent.UnsubscribeAll(this);
    cutscene.CutsceneCompletedEvent.Subscribe(this, &CutscenePlayer::OnPerformanceCompleted);
}

KOVA_PLAIN_TYPE(CutsceneManager, CutscenePlayer);

}  // namespace kova
