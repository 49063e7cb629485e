/*
 * Fetches the pop-up messages and picks one at random from those still new, meaning neither read
 * nor loaded. LoadMessageList fills the list, and both HasNewPopUpMessage and GetMessage look at
 * it through NewMessages. A message stops being new when it is marked as read, which is stored in
 * the preferences by name, or when its picture has loaded, which is remembered only in this
 * object.
 */
#include "game/services/news/PopUpMessageLoader.h"

#include "engine/core/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "game/framework/settings/PrefsAccess.h"
#include "game/services/GameServerAPI.h"
#include "game/services/ServerReplies.h"

namespace kova {

KOVA_PLAIN_TYPE(PopUpMessageLoader, Component);

void PopUpMessageLoader::OnCreate() { std::ignore = BecomePersistent(); }

Routine PopUpMessageLoader::LoadMessageList() {
    const WebRequest request = WebRequest::Post(GameServerAPI::GetPopUpMessageInfoUrl(), GameServerAPI::EmptyForm());
    co_await request;
    // A failed request leaves the list as it was.
    if (!request.isOk()) co_return;

    for (const Value& item : ObjectsIn(request.text())) {
        popUpMessageInfoList_.push_back(
            std::make_shared<PopUpMessageInfo>(TextOf(item["name"]), TextOf(item["type"]), TextOf(item["image_url"]),
                                               TextOf(item["btn"]), TextOf(item["btn_text"]), TextOf(item["value"])));
    }
}

std::vector<PopUpMessageLoader::Message> PopUpMessageLoader::NewMessages() const {
    // Filters a copy, so the full list keeps messages that are no longer new.
    std::vector<Message> messages = popUpMessageInfoList_;
    std::erase_if(messages,
                  [this](const Message& info) { return IsMessageRead(info->name) || IsMessageContentLoaded(info); });
    return messages;
}

bool PopUpMessageLoader::HasNewPopUpMessage() const { return !NewMessages().empty(); }

// Null when no new message is left, so callers must check before they use the result.
PopUpMessageLoader::Message PopUpMessageLoader::GetMessage() const {
    const std::vector<Message> messages = NewMessages();
    return messages.empty() ? nullptr : Random::Pick(messages);
}

bool PopUpMessageLoader::IsMessageRead(std::string_view messageInfoName) {
    // A message without a name has no key of its own and never counts as read.
    return !messageInfoName.empty() && PrefsAccess::Get<bool>(ReadMessageKeyPrefix + std::string(messageInfoName));
}

bool PopUpMessageLoader::IsMessageContentLoaded(const Message& messageInfo) const {
    // Compares pointers, not contents: two entries with the same texts are different messages
    // here.
    return std::ranges::count(loadedMessageInfoList_, messageInfo) > 0;
}

void PopUpMessageLoader::MarkSelectedMessageAsRead(const Message& messageInfo) {
    if (messageInfo) PrefsAccess::Set(ReadMessageKeyPrefix + messageInfo->name, true);
}

// The message is held by value so that it stays alive through the wait. It must not be null, since
// its URL is read at once.
Routine PopUpMessageLoader::LoadMessageImage(Message messageInfo,
                                             std::function<void(Asset<Texture>)> imageLoadedHandler) {
    const WebRequest request = WebRequest::GetPicture(messageInfo->image_url + GameServerAPI::DummyUrlParam());
    co_await request;

    const Asset<Texture> picture = PictureOf(request);
    // Without a picture the message stays new and can be picked again. The second test keeps
    // overlapping loads of one message from listing it twice.
    if (picture && !IsMessageContentLoaded(messageInfo)) loadedMessageInfoList_.push_back(messageInfo);
    // The handler is not called after a failed request. After a successful one it is called even
    // if no picture came of it, so it has to cope with an empty asset.
    if (request.isOk()) imageLoadedHandler(picture);
}

}  // namespace kova
