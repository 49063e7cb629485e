/*
 * Asks the server for its list of event pictures, then downloads those whose event name equals
 * imageID and shows them in the image. Request fetches and parses the list and, on success,
 * continues into LoadPictures, which can also be run alone on the list already held. Both are
 * started through Restart, so one routine at a time writes to the image and to the stored reply.
 */
#include "game/services/posters/ImageFromJson.h"

#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/services/GameServerAPI.h"
#include "game/services/OnlineSettings.h"

namespace kova {

KOVA_TYPE(ExclusiveEventRewardImage) { KOVA_FIELDS(m_system, m_eventName, m_image); }
KOVA_TYPE(ExclusiveEventRewardImageData, NetworkRequest) { KOVA_FIELDS(m_rewardImages); }

KOVA_TYPE(ImageFromJson, Component) {
    KOVA_FIELDS(image, imageID, requestDataOnAwake);
    KOVA_METHODS(RequestData);
}

const std::string& ImageFromJson::serverKey() { return OnlineSettings::current->eventImageServerKey; }

void ImageFromJson::OnCreate() {
    if (requestDataOnAwake) RequestData();
}

bool ImageFromJson::hasImage() const { return bool(image->sprite()); }

void ImageFromJson::SetImage(const Asset<Sprite>& sprite) { image->SetSprite(sprite); }

void ImageFromJson::RequestFailed() { Log::Error("Data Request Failed"); }

// Stops the running routine first; otherwise an older download could finish late and overwrite a
// newer picture.
void ImageFromJson::Restart(Routine routine) {
    routine_.Stop();
    routine_ = Start(std::move(routine));
}

Routine ImageFromJson::Request() {
    const std::string url = GameServerAPI::GetPosterImageUrl() + "GetEventImage.php";
    Log::Info("URL : {}", url);
    const WebRequest request = WebRequest::Post(url, GameServerAPI::ScriptForm(serverKey()));
    co_await request;
    if (!request.isOk()) co_return Log::Warning(request.error());

    eventRewardImageData_ = ReadScriptReply<ExclusiveEventRewardImageData>(request.text());
    if (eventRewardImageData_.m_state == NetworkRequest::kFailed) RequestFailed();
    if (eventRewardImageData_.m_state == NetworkRequest::kSuccess) co_await LoadPictures();
}

Routine ImageFromJson::LoadPictures() {
    SetImage(nullptr);
    // The reference holds across the waits below: the list is replaced only in Request, and
    // Restart stops this routine before another can run.
    auto& records = eventRewardImageData_.m_rewardImages;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].m_eventName != imageID || records[i].m_image.empty()) continue;
        const WebRequest request = WebRequest::GetPicture(GameServerAPI::GetPosterImageUrl() + records[i].m_image);
        co_await request;

        // Each match replaces the one before: with two matching records the second is shown, and
        // if its download fails the image ends up empty.
        if (const Asset<Texture> picture = PictureOf(request)) {
            Log::Info("Downloading done");
            records[i].m_sprite = MakeAsset<Sprite>(picture, image->Get<UIRect>()->pivot());
            SetImage(records[i].m_sprite);
        } else {
            SetImage(nullptr);
        }
    }
}

}  // namespace kova
