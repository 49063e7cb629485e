/*
 * Drives a Projector from LateTick. Prepare and Play only set flags; the next tick opens the film,
 * raises PreparedEvent and moves the picture on.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/render/Renderer.h"
#include "engine/video/Projector.h"

namespace kova {

KOVA_TYPE(VideoPlayer, Component) {
    KOVA_FIELDS(film, screen, volume, loop, playOnActivation);
    KOVA_METHODS(Prepare, Play, Pause, Stop);
}

void VideoPlayer::OnActivated() {
    if (playOnActivation) Play();
}

void VideoPlayer::Prepare() { isPreparing_ = true; }

void VideoPlayer::Play() {
    if (!isPrepared_) Prepare();
    // A film that has run out starts over, while a paused one goes on where it stood.
    if (projector_ && time() >= length()) projector_->Rewind();
    isPlaying_ = true;
}

void VideoPlayer::Stop() {
    projector_.reset();
    isPreparing_ = isPrepared_ = isPlaying_ = false;
}

float VideoPlayer::time() const { return projector_ ? projector_->time() : 0; }

float VideoPlayer::length() const { return projector_ ? projector_->length() : 0; }

Asset<Texture> VideoPlayer::texture() const { return projector_ ? projector_->texture() : nullptr; }

void VideoPlayer::LateTick() {
    if (std::exchange(isPreparing_, false)) {
        if (!isPrepared_) Open();
        PreparedEvent(*this);
    }
    // Asked again after the event, since a listener may have called Stop.
    if (!isPrepared_) return;

    const bool isRunning = projector_ && projector_->Advance(Time::realDelta(), volume, !isPlaying_);
    if (isRunning || !isPlaying_) return;

    isPlaying_ = false;
    // Restarts before the event, so a listener's Stop has the last word. Without a projector there
    // is no loop, and EndedEvent comes just once.
    if (loop && projector_) Play();
    EndedEvent(*this);
}

void VideoPlayer::Open() {
    isPrepared_ = true;
    if (!film) return Log::Warning("{} has no film to play.", object().path());

    projector_ = Projector::Open(film);
    if (projector_ && screen) screen->material()->texture = projector_->texture();
}

}  // namespace kova
