#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Runs the first scene: waits for word from the server, offers what is new, and moves on to the splash.
class PreloadingPanelController : public Component {
public:
    static constexpr char ShouldCheckBundleUpdatesKey[] = "ShouldCheckBundleUpdates";

    static void Describe(TypeBuilder<PreloadingPanelController>& type);

    // Texts, or their keys in the localisation table.
    std::string promptConnectionRetryMessage;
    std::string promptGameUpdateMessage;
    std::string promptDownloadUpdateMessageFormat;  ///< {0} is the size of the download.

    /// Where the start-up leads instead of the splash, once; for starting a run in a chosen scene.
    static inline std::string sceneAfterStartUp;

    void StartGame();

    void OnCreate() override;

private:
    Routine OfferUpdates();
    Routine OfferRetry();
    Routine Ask(std::string question);

    bool isAnswerYes_ = false;
};

}  // namespace kova
