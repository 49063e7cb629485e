// Reading what servers send. None of it can be trusted to have the shape that it should.
#pragma once

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace kova {

class Texture;
class WebRequest;

/// What every reply of the server's scripts begins with.
struct NetworkRequest {
    static constexpr std::string_view kSuccess = "Success";
    static constexpr std::string_view kFailed = "Failed";

    static void Describe(TypeBuilder<NetworkRequest>& type);

    std::string m_state;
    std::string m_message;
};

/// A script's reply. One that cannot be read is logged, and has no state.
template <std::derived_from<NetworkRequest> Reply>
Reply ReadScriptReply(std::string_view text) {
    Reply reply;
    try {
        reply = Json::Read<Reply>(text);
    } catch (const DataError& error) {
        Log::Warning(error.what());
    }
    if (reply.m_state.empty()) Log::Error("Data Deserialize Failed");
    return reply;
}

/// A string as it is, null as nothing, and anything else as JSON writes it.
std::string TextOf(const Value& value);

/// The objects in a JSON array. Any other text has none.
std::vector<Value> ObjectsIn(std::string_view text);

/// The picture that a finished request brought. None for anything else; a failed request is logged.
Asset<Texture> PictureOf(const WebRequest& request);

}  // namespace kova
