/*
 * Plays a named film under the shared performance sequence. Once the curtain is ready,
 * `Initialize` asks the player to prepare, and its prepared event brings up the picture and the
 * sound. The film's own end and the stop button both lead to `OnPerformanceCompleted`, which heeds
 * only the first.
 */
#include "game/events/framework/cutscenes/VideoManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/views/ViewController.h"

namespace kova {

KOVA_TYPE(VideoObject, Performance) {
    KOVA_FIELDS(videoPlayer, videoAudioClip, content, backdrop, stopPlayingBtn);
    KOVA_METHODS(StopVideo);
}

void VideoObject::Initialize(std::function<void()> stopPlayAction) {
    object().SetActive(true);
    backdrop->SetActive(true);
    // Drops the action of an earlier showing, which would otherwise run again on a stop.
    StopPlayEvent.Clear();
    if (stopPlayAction) StopPlayEvent.Subscribe(std::move(stopPlayAction));

    // `Initialize` runs at each showing, but these handlers are added once; a second set would
    // report each end twice.
    if (!std::exchange(isWired_, true)) {
        stopPlayingBtn->onClick.Subscribe(this, &VideoObject::StopVideo);
        videoPlayer->PreparedEvent.Subscribe(this, &VideoObject::OnVideoPlayerPrepared);
        videoPlayer->EndedEvent.Subscribe(this, &VideoObject::OnVideoCompleted);
    }
    videoPlayer->Prepare();
}

void VideoObject::OnVideoPlayerPrepared() {
    backdrop->SetActive(false);
    content->SetActive(true);
    if (const auto picture = content->Get<TextureImage>()) picture->texture = videoPlayer->texture();
    videoPlayer->Play();
    AudioManager::PlaySoundOneShot(videoAudioClip);
}

void VideoObject::StopVideo() {
    StopPlayEvent();
    AudioManager::StopSound();
}

void VideoObject::Finish() {
    content->SetActive(false);
    object().SetActive(false);
}

KOVA_TYPE(VideoViewManager, TransitionCurtain) { KOVA_FIELDS(videoTransitionView); }

KOVA_TYPE(VideoManager, Component) { KOVA_FIELDS(viewManager, videoObjects); }

void VideoManager::Play(std::string_view videoObjectName, std::function<void()> actionOnReady) {
    // An unknown name gives a null performance, which `Begin` ignores.
    Begin(FindNamed(videoObjects, videoObjectName), std::move(actionOnReady));
}

void VideoManager::PlayOnTransitionReady() {
    VideoObject& video = *currentVideoObject();
    video.Initialize([self = Ref(this)] { self->OnPerformanceCompleted(); });
    // The subscription outlives a showing, so a replay removes the old one before adding its own.
    video.VideoCompletedEvent.UnsubscribeAll(this);
    video.VideoCompletedEvent.Subscribe(this, &VideoManager::OnPerformanceCompleted);
}

}  // namespace kova
