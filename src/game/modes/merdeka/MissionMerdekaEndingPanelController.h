#pragma once

#include "game/framework/views/UIViewController.h"

namespace kova {

class AspectFitter;
class TextureImage;
class VideoPlayer;

/// The Merdeka missions' ending panel: it plays the mission's closing film, kept at the film's own shape, and closes
/// only through its controls.
class MissionMerdekaEndingPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<MissionMerdekaEndingPanelController>& type);

    Ref<VideoPlayer> videoPlayer;
    Ref<TextureImage> videoImage;  ///< Shows nothing until the film's first frame is there.
    Ref<AspectFitter> videoImageAspectRatioFitter;

protected:
    void OnFirstFrame() override;
    void ActivateView() override;

private:
    Routine ShowFirstFrame();
};

}  // namespace kova
