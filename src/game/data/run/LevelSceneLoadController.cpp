/*
 * Answers a request for a level's scene by raising the ready event at once if no download is
 * needed, and otherwise by prompting through the download panel. The panel's accept and close
 * events then carry the request on, reading the load info kept from the prompt. The controller
 * also adds a download panel to the HUD of a newly loaded scene that has none.
 */
#include "game/data/run/LevelSceneLoadController.h"

#include "engine/core/Text.h"
#include "engine/scene/Templates.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/design/RankedMissionInfoManager.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/services/bundles/GameBundleManager.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

namespace {

using Panel = AssetBundleDownloadPanelController;

bool IsInsideApp(int level, LevelSceneType type) {
    switch (type) {
        case LevelSceneType::StoryMission: return LevelInfoManager::IsLevelEnabledInBuild(level);
        case LevelSceneType::RankMission: return RankedMissionInfoManager::IsLevelEnabledInBuild(level);
    }
    return false;
}

}  // namespace

KOVA_ENUM(LevelSceneType, StoryMission, RankMission);
KOVA_ENUM(LevelSceneLoadState, EnabledInBuild, BundleLoaded, BundleNotLoaded, BundleOutdated);

KOVA_TYPE(LevelSceneLoadController, Component) {
    KOVA_FIELDS(assetBundleDownloadPanelControllerTemplate, promptManageBundleMessage,
                promptDownloadBundleMessageFormat, promptDownloadNewUpdateMessageFormat);
}

void LevelSceneLoadController::OnCreate() {
    if (BecomePersistent()) Scenes::LoadedEvent().Subscribe(this, &LevelSceneLoadController::OnSceneLoaded);
}

void LevelSceneLoadController::OnSceneLoaded() {
    const Ref<GameUIManager> hud = GameUIManager::instance();
    if (hud && !Panel::instance()) hud->AddToCanvas(*Instantiate(assetBundleDownloadPanelControllerTemplate));
}

void LevelSceneLoadController::ProcessLevelSceneLoad(int level, LevelSceneType levelSceneType) {
    // A scene inside the app needs no bundle lookup, and the load info of an earlier request stays
    // as it was.
    if (IsInsideApp(level, levelSceneType)) return LevelSceneReadyToLoadEvent();

    levelSceneLoadInfo_ = GameBundleManager::GetLevelSceneLoadInfo(level, levelSceneType);
    levelSceneLoadInfo_.shouldDownloadSceneBundle() ? PromptForDownload() : LevelSceneReadyToLoadEvent();
}

void LevelSceneLoadController::PromptForDownload() {
    const Ref<Panel> panel = Panel::instance();
    // Drops listeners left by an earlier prompt; otherwise one answer could be handled twice.
    StopListeningToPanel();
    panel->DownloadAcceptedEvent.Subscribe(this, &LevelSceneLoadController::OnAssetBundleDownloadAccepted);
    panel->ViewClosedEvent.Subscribe(this, &LevelSceneLoadController::OnAssetBundleDownloadPanelClosed);

    // With nothing to fetch, the panel gets a message and no bundles, and accepting leads to the
    // update scene. Past this branch hasDownload() holds, so downloadedBundleInfo is set.
    unableToLoadSceneOrDownloadBundle_ = !levelSceneLoadInfo_.hasDownload();
    if (unableToLoadSceneOrDownloadBundle_) {
        return panel->ShowWithPrompt(LocalizationManager::Localize(promptManageBundleMessage), {});
    }

    const GameBundleInfo& bundle = *levelSceneLoadInfo_.downloadedBundleInfo;
    // Only a bundle with a cached copy is offered as an update; a new version of one that isn't
    // cached is offered as a first download.
    const bool isUpdate = GameBundleManager::IsCached(bundle.name) && bundle.isNewVersion();
    const std::string& format = isUpdate ? promptDownloadNewUpdateMessageFormat : promptDownloadBundleMessageFormat;
    panel->ShowWithPrompt(Format(LocalizationManager::Localize(format), bundle.formattedSize()), {bundle});
}

void LevelSceneLoadController::OnAssetBundleDownloadAccepted() {
    // The close listener stays on for a real download, whose outcome is judged when the panel
    // closes.
    Panel::instance()->DownloadAcceptedEvent.UnsubscribeAll(this);
    if (!unableToLoadSceneOrDownloadBundle_) return;

    StopListeningToPanel();
    GameSceneManager::GoToScene(ProjectConstants::Scenes::GAME_UPDATE);
}

void LevelSceneLoadController::OnAssetBundleDownloadPanelClosed() {
    StopListeningToPanel();

    const Panel::State state = Panel::instance()->currentState();
    // A panel closed while still prompting was declined. With BundleLoaded the copy at hand will
    // do and the level goes on; with BundleNotLoaded or BundleOutdated it isn't playable, and no
    // event is raised.
    const bool hasDeclinedUpdate = state == Panel::State::DownloadPrompt && levelSceneLoadInfo_.isPlayable();
    if (state == Panel::State::DownloadCompleted || hasDeclinedUpdate) LevelSceneReadyToLoadEvent();
}

void LevelSceneLoadController::StopListeningToPanel() {
    Panel::instance()->DownloadAcceptedEvent.UnsubscribeAll(this);
    Panel::instance()->ViewClosedEvent.UnsubscribeAll(this);
}

}  // namespace kova
