/*
 * Turns server text and downloads into values that callers can use without handling a parse error:
 * bad input becomes an empty list or a null picture.
 */
#include "game/services/ServerReplies.h"

#include "engine/render/Texture.h"
#include "game/framework/web/WebUtility.h"

namespace kova {

KOVA_TYPE(NetworkRequest) { KOVA_FIELDS(m_state, m_message); }

std::string TextOf(const Value& value) {
    if (value.isNull()) return {};
    return value.isString() ? value.AsString() : Json::Write(value);
}

std::vector<Value> ObjectsIn(std::string_view text) {
    std::optional<Value> root = Json::TryParse(text);
    if (!root || !root->isList()) return {};
    // Stray items are dropped and the rest kept in order: `[1, {"a": 2}, null]` yields one object.
    std::erase_if(root->items(), [](const Value& item) { return !item.isMap(); });
    return std::move(root->items());
}

Asset<Texture> PictureOf(const WebRequest& request) {
    if (!request.isOk()) {
        Log::Warning(request.error());
        return nullptr;
    }
    const Asset<Texture> texture = request.DecodeTexture();
    return DownloadHelper::IsInvalidTexture(texture) ? nullptr : texture;
}

}  // namespace kova
