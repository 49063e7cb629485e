#include "game/framework/web/WebRequestHandler.h"

#include "engine/core/Text.h"
#include "engine/io/Json.h"

namespace kova {

namespace {

std::optional<bool> AsTruth(const Value& value) {
    if (value.isBool()) return value.AsBool();
    if (value.isNumber()) return value.AsDouble() != 0;
    if (!value.isString()) return std::nullopt;

    const std::string word = ToLower(value.AsString());
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace

WebResponse WebResponse::Parse(std::string_view outputText, bool allowInvalidResponse) {
    const Value envelope = Json::TryParse(outputText).value_or(Value());
    const Value* success = envelope.Find("success");
    const Value* data = envelope.Find("data");
    if (const auto truth = success ? AsTruth(*success) : std::nullopt; truth && data)
        return {*truth, Json::Write(*data)};

    return {allowInvalidResponse, allowInvalidResponse ? std::string(outputText) : "Invalid data"};
}

Routine WebRequestHandler::Start(std::optional<WebForm> postData, Handler requestSucceededHandler,
                                 Handler requestFailedHandler) {
    if (IsProcessing()) co_return;

    const auto request = activeRequest_ =
        std::make_shared<WebRequest>(postData ? WebRequest::Post(url_, *postData) : WebRequest::Get(url_));
    co_await Until([&] { return !*request || request->isDone(); });
    if (!*request) co_return;
    if (activeRequest_ == request) activeRequest_.reset();

    const WebResponse response = request->isOk() ? WebResponse::Parse(request->text(), allowInvalidResponse)
                                                 : WebResponse{false, request->error()};
    if (response.success) {
        if (requestSucceededHandler) requestSucceededHandler(response.data);
        OnRequestSucceeded(response.data);
    } else {
        if (requestFailedHandler) requestFailedHandler(response.data);
        OnRequestFailed(response.data);
    }
}

void WebRequestHandler::Stop() {
    if (const auto request = std::exchange(activeRequest_, nullptr)) *request = {};
}

}  // namespace kova
