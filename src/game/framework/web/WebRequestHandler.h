#pragma once

#include "engine/core/Event.h"
#include "engine/net/WebRequest.h"

namespace kova {

/// A reply of the form {"success": ..., "data": ...}.
struct WebResponse {
    /// Anything else fails with "Invalid data" or, if that is allowed, succeeds with the whole text.
    static WebResponse Parse(std::string_view outputText, bool allowInvalidResponse);

    bool success = false;
    std::string data;  ///< Still JSON, so a string keeps its quotes.
};

/// Asks one address, one request at a time, and opens the `WebResponse` that it answers with.
class WebRequestHandler : public Object {
public:
    using Handler = std::function<void(const std::string&)>;

    explicit WebRequestHandler(std::string url, bool allowInvalidResponse = false)
        : allowInvalidResponse(allowInvalidResponse), url_(std::move(url)) {}

    bool allowInvalidResponse;

    /// Each is raised after the call's own handler.
    Event<const std::string&> RequestFailedEvent;
    Event<const std::string&> RequestSucceededEvent;

    const std::string& url() const { return url_; }
    void SetUrl(std::string url) { url_ = std::move(url); }

    /// A form makes it a POST. Does nothing while another request is under way; a handler may start the next.
    Routine Start(std::optional<WebForm> postData = {}, Handler requestSucceededHandler = {},
                  Handler requestFailedHandler = {});
    void Stop();  ///< Nobody is told.

    bool IsProcessing() const { return activeRequest_ && !activeRequest_->isDone(); }
    float GetDownloadProgress() const { return IsProcessing() ? activeRequest_->downloadProgress() : 0; }
    float GetUploadProgress() const { return IsProcessing() ? activeRequest_->uploadProgress() : 0; }

private:
    void OnRequestFailed(const std::string& data) const { RequestFailedEvent(data); }
    void OnRequestSucceeded(const std::string& data) const { RequestSucceededEvent(data); }

    std::string url_;
    std::shared_ptr<WebRequest> activeRequest_;  ///< Shared with its routine, which finds it empty after a `Stop`.
};

}  // namespace kova
