#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Image;
class Sprite;

struct SplashImageInfo {
    static void Describe(TypeBuilder<SplashImageInfo>& type);

    Asset<Sprite> sprite;
    float duration = 1;
};

/// Fades pictures in and out of one image, in turn. The last stays for the scene change.
class SplashImagePanelController : public Component {
public:
    static void Describe(TypeBuilder<SplashImagePanelController>& type);

    Ref<Image> splashImage;
    float initialDelay = 2;
    float fadeDuration = 1;
    std::string nextSceneName;  ///< Empty to stay.
    std::vector<SplashImageInfo> imageInfoList;

    void OnFirstFrame() override { Start(Play()); }

private:
    Routine Play();
};

/// Fades images in one after another, and leaves them all showing.
class SplashImageSequencePanelController : public Component {
public:
    static void Describe(TypeBuilder<SplashImageSequencePanelController>& type);

    std::vector<Ref<Image>> images;
    float initialDelay = 1;
    float fadeDuration = 0.5f;
    float nextSceneDelay = 1;
    std::string nextSceneName;  ///< Empty to stay. Read only at the end.

    void OnFirstFrame() override { Start(Play()); }

private:
    Routine Play();
};

/// Sends a new player from the splash to the choice of language, and everyone else to the title.
class SplashSubsequentSceneController : public Component {
public:
    static void Describe(TypeBuilder<SplashSubsequentSceneController>& type);

    Ref<SplashImageSequencePanelController> panelController;

    void OnFirstFrame() override;
};

}  // namespace kova
