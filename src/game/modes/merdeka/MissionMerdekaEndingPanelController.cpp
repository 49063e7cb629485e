/*
 * Prepares the closing film on the first frame, plays it when the panel is activated, and fits the
 * picture to it once a frame exists.
 */
#include "game/modes/merdeka/MissionMerdekaEndingPanelController.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/video/VideoPlayer.h"

namespace kova {

KOVA_TYPE(MissionMerdekaEndingPanelController, UIViewController) {
    KOVA_FIELDS(videoPlayer, videoImage, videoImageAspectRatioFitter);
}

void MissionMerdekaEndingPanelController::OnFirstFrame() {
    UIViewController::OnFirstFrame();
    videoPlayer->Prepare();
}

void MissionMerdekaEndingPanelController::ActivateView() {
    UIViewController::ActivateView();
    videoPlayer->Play();
    Start(ShowFirstFrame());
}

Routine MissionMerdekaEndingPanelController::ShowFirstFrame() {
    co_await Until([this] { return bool(videoPlayer->texture()); });
    const Asset<Texture> frame = videoPlayer->texture();
    videoImage->texture = frame;
    // The size is known only once there is a texture. The casts keep the fraction: 1920 by 1080
    // gives about 1.78, where integer division would give 1.
    videoImageAspectRatioFitter->SetAspectRatio(float(frame->width()) / float(frame->height()));
}

}  // namespace kova
