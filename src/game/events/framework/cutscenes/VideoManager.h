#pragma once

#include "game/events/framework/cutscenes/Performance.h"
#include "game/framework/Singleton.h"

namespace kova {

class AudioClip;
class Button;
class TextureImage;
class VideoPlayer;

/// A screen that plays one film.
class VideoObject : public Performance {
public:
    static void Describe(TypeBuilder<VideoObject>& type);

    Event<> VideoCompletedEvent;
    Event<> StopPlayEvent;  ///< Holds only the action of the latest `Initialize`.
    Ref<VideoPlayer> videoPlayer;
    Asset<AudioClip> videoAudioClip;  ///< Optional.
    Ref<SceneObject> content;         ///< A `TextureImage` on it is given the picture.
    Ref<SceneObject> backdrop;        ///< Shows until the film is prepared.
    Ref<Button> stopPlayingBtn;

    virtual void Initialize(std::function<void()> stopPlayAction);
    void Finish() override;
    void StopVideo();

private:
    void OnVideoPlayerPrepared();
    void OnVideoCompleted() { VideoCompletedEvent(); }

    bool isWired_ = false;
};

class VideoViewManager : public TransitionCurtain {
public:
    static void Describe(TypeBuilder<VideoViewManager>& type);

    Ref<ViewController> videoTransitionView;

private:
    Ref<ViewController> transitionView() const override { return videoTransitionView; }
};

/// Plays the level's videos, as `CutsceneManager` does its cutscenes.
class VideoManager : public Singleton<VideoManager, PerformanceManager> {
public:
    static void Describe(TypeBuilder<VideoManager>& type);

    Event<> VideoStartedEvent;
    Event<> VideoCompletedEvent;
    Ref<VideoViewManager> viewManager;
    std::vector<Ref<VideoObject>> videoObjects;

    Ref<VideoObject> currentVideoObject() const { return current().As<VideoObject>(); }

    void Play(std::string_view videoObjectName, std::function<void()> actionOnReady = {});
    void OnVideoStarted() { VideoStartedEvent(); }

private:
    TransitionCurtain& curtain() const override { return *viewManager; }
    void PlayOnTransitionReady() override;
    void AnnounceStart() override { OnVideoStarted(); }
    void AnnounceEnd() override { VideoCompletedEvent(); }
};

}  // namespace kova
