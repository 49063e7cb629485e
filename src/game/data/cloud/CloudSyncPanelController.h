#pragma once

#include "engine/scene/Component.h"

namespace kova {

class IGameData;
class LoadingViewController;

/// The scene between title and menu that fetches the cloud's copy, and keeps whichever save was played longer.
class CloudSyncPanelController : public Component {
public:
    static void Describe(TypeBuilder<CloudSyncPanelController>& type);

    Ref<LoadingViewController> loadingViewController;
    float initialDelay = 1;

    void CancelAndProceed();  ///< Goes on with the local save: the button of the failed state.

    void OnFirstFrame() override { Start(Fetch()); }

private:
    Routine Fetch();
    void OnGameDataLoaded(bool result, const std::shared_ptr<IGameData>& record);
};

}  // namespace kova
