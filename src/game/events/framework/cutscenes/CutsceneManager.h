#pragma once

#include "game/events/framework/cutscenes/Performance.h"
#include "game/framework/Singleton.h"

namespace kova {

class Timeline;

/// Lends the main camera to a cutscene.
class CutsceneCameraPlaceholder : public Component {
public:
    static void Describe(TypeBuilder<CutsceneCameraPlaceholder>& type);

    Ref<SceneObject> cameraPlaceholder;        ///< The mount that the timeline moves.
    bool shouldRevertCameraTransform = false;  ///< Otherwise the camera glides back from where the cutscene left it.

    virtual void Intialize();
    virtual void Revert();

private:
    Ref<SceneObject> originalCameraParent_;
    Vec3 originalCameraLocalPosition_;
    Quat originalCameraLocalRotation_;
};

class CutsceneObject : public Performance {
public:
    static void Describe(TypeBuilder<CutsceneObject>& type);

    Event<> CutsceneCompletedEvent;
    Ref<Timeline> timelinePlayer;
    Ref<CutsceneCameraPlaceholder> cameraPlaceholder;  ///< Optional.

    virtual void Initialize();
    void Finish() override;

private:
    void OnTimelineStopped() { CutsceneCompletedEvent(); }
};

class CutsceneViewManager : public TransitionCurtain {
public:
    static void Describe(TypeBuilder<CutsceneViewManager>& type);

    Ref<ViewController> cutsceneTransitionView;
    Ref<SceneObject> letterbox;  ///< Optional.

    void ToggleLetterbox(bool active) override;

private:
    Ref<ViewController> transitionView() const override { return cutsceneTransitionView; }
};

/// Plays cutscenes from its list, one at a time.
class CutscenePlayer : public PerformanceManager {
public:
    static void Describe(TypeBuilder<CutscenePlayer>& type);

    Event<> CutsceneStartedEvent;  ///< At once, before the transition.
    Event<> CutsceneCompletedEvent;
    Ref<CutsceneViewManager> viewManager;
    std::vector<Ref<CutsceneObject>> cutsceneObjects;

    Ref<CutsceneObject> currentCutsceneObject() const { return current().As<CutsceneObject>(); }

    /// `actionOnReady` runs while the transition covers the screen. Does nothing unless the level is being played.
    void Play(std::string_view cutsceneObjectName, std::function<void()> actionOnReady = {});
    /// Plays a cutscene to its end. One that can't play takes no time but still does its action, since the steps
    /// after it stand on what that sets up.
    Routine PlayToEnd(std::string cutsceneObjectName, std::function<void()> actionOnReady = {});
    void OnCutsceneStarted() { CutsceneStartedEvent(); }

private:
    TransitionCurtain& curtain() const override { return *viewManager; }
    void PlayOnTransitionReady() override;
    void AnnounceStart() override { OnCutsceneStarted(); }
    void AnnounceEnd() override { CutsceneCompletedEvent(); }
};

/// Plays the level's cutscenes, one at a time. Levels without any have no manager.
class CutsceneManager : public Singleton<CutsceneManager, CutscenePlayer> {
public:
    static void Describe(TypeBuilder<CutsceneManager>& type);
};

}  // namespace kova
