/*
 * Picks some of a level's posters and shows on them the picture that the server lists for that
 * level. On the first frame the manager settles the selection, then starts a routine that fetches
 * the list if the shared table is empty, looks up the current level, downloads the picture and
 * gives it to the chosen posters. The table is static and so serves later managers too, while the
 * texture belongs to one manager and is destroyed with it.
 */
#include "game/services/posters/PosterObjectManager.h"

#include "engine/core/Text.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/framework/helpers/ListHelper.h"
#include "game/services/GameServerAPI.h"
#include "game/services/ServerReplies.h"

namespace kova {

KOVA_TYPE(PosterObject, Component) { KOVA_FIELDS(contentRenderer); }

void PosterObject::OnFirstFrame() {
    if (!contentRenderer) contentRenderer = Get<Renderer>();
}

void PosterObject::SetContent(const Asset<Texture>& texture) {
    if (contentRenderer) contentRenderer->material()->texture = texture;
}

KOVA_TYPE(PosterObjectManager, Component) {
    KOVA_FIELDS(posterObjects, selectPosterRandomly, selectedPosterPercent, minSelectedPosterCount,
                selectedPosterObjects);
    KOVA_METHODS(FindPosterObjects);
}

std::optional<PosterAdInfo> PosterObjectManager::GetPosterAdInfo(int level) {
    const auto found = posterAdInfoTable_->find(level);
    return found == posterAdInfoTable_->end() ? std::nullopt : std::optional(found->second);
}

void PosterObjectManager::FindPosterObjects() { posterObjects = Scenes::FindAll<PosterObject>(); }

void PosterObjectManager::OnFirstFrame() {
    if (posterObjects.empty()) return;
    SelectPosters();
    Start(DownloadPoster());
}

void PosterObjectManager::OnTornDown() {
    if (posterTexture_) posterTexture_->Destroy();
}

void PosterObjectManager::SelectPosters() {
    if (selectPosterRandomly) {
        const int count = int(posterObjects.size());
        // With 10 posters, a percentage of 0.3 and a minimum of 4, the share is 3 and 4 are
        // chosen. The minimum is capped at the number of posters, so 2 posters with a minimum of 5
        // give 2.
        const int share = RoundToInt(Clamp01(selectedPosterPercent) * float(count));
        selectedPosterObjects =
            ListHelper::ChooseSet(posterObjects, std::max(share, std::min(minSelectedPosterCount, count)));
    } else if (selectedPosterObjects.empty()) {
        selectedPosterObjects = posterObjects;
    }
}

Routine PosterObjectManager::FetchPosterList() {
    const WebRequest request = WebRequest::Get(GameServerAPI::GetPosterAdInfoListUrl());
    co_await request;
    if (!request.isOk()) co_return Log::Warning(request.error());

    // Filled locally and moved over at the end, so a bad level rejects the whole reply and leaves
    // the shared table as it was. A repeated level keeps its last entry.
    std::map<int, PosterAdInfo> table;
    for (const Value& item : ObjectsIn(request.text())) {
        // An entry without a level counts as level 0.
        const std::optional<int> level = item.Find("level") ? ParseInt(TextOf(item["level"])) : 0;
        if (!level) co_return Log::Warning("The poster list has a level that is no number.");
        table[*level] = {*level, TextOf(item["image_path"])};
    }
    *posterAdInfoTable_ = std::move(table);
}

Routine PosterObjectManager::DownloadPoster() {
    if (posterAdInfoTable_->empty()) co_await FetchPosterList();
    const std::optional<PosterAdInfo> info = GetPosterAdInfo(LevelInfoManager::GetCurrentLevel());
    if (!info || selectedPosterObjects.empty()) co_return;

    const WebRequest request = WebRequest::GetPicture(info->image_path + GameServerAPI::DummyUrlParam());
    co_await request;
    // Kept in the member so that OnTornDown can destroy it; the chosen posters share this one
    // texture.
    posterTexture_ = PictureOf(request);
    if (!posterTexture_) co_return;

    for (const Ref<PosterObject>& poster : selectedPosterObjects) {
        // A poster may have gone while the download ran.
        if (poster) poster->SetContent(posterTexture_);
    }
}

}  // namespace kova
