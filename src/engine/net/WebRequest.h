#pragma once

#include "engine/core/Asset.h"
#include "engine/net/HttpTransport.h"
#include "engine/scene/Routine.h"

namespace kova {

class Texture;

/// One HTTP(S) request, under way from the moment it is made and never done in the same frame:
///
///     const WebRequest request = WebRequest::Get(url);
///     co_await request;
///     if (request.isOk()) Use(request.text());
///
/// Copies share the request; letting go of the last one hangs up. An empty handle reads as false.
class WebRequest {
public:
    WebRequest() = default;

    static WebRequest Get(const std::string& url, const WebLimits& limits = {});
    /// A GET for a PNG or JPEG, which is decoded once it has come, away from the frame if it is large. The request
    /// is done when the picture is; `DecodeTexture` then takes it.
    static WebRequest GetPicture(const std::string& url, const WebLimits& limits = {});
    static WebRequest Post(const std::string& url, const WebForm& form, const WebLimits& limits = {});

    explicit operator bool() const { return exchange_ != nullptr; }
    bool isDone() const;
    bool isOk() const { return isDone() && error().empty(); }
    float downloadProgress() const;  ///< 0..1.
    float uploadProgress() const;

    /// Empty unless it has failed, on the way or with an error status.
    const std::string& error() const { return reply().error; }
    int status() const { return reply().status; }             ///< 0 when no answer came.
    const std::string& text() const { return reply().body; }  ///< The reply's bytes, text or not.
    const std::map<std::string, std::string>& headers() const { return reply().headers; }  ///< By upper-case name.
    /// The reply as a new picture: the 8×8 placeholder, after one warning, if it is none. One made by `GetPicture`
    /// gives the texture decoded for it, the same each time.
    Asset<Texture> DecodeTexture() const;

    /// Hangs up, unless it is done already. It is then done, with an error.
    void Cancel() const;

    auto operator co_await() const {
        return Until([request = *this] { return request.isDone(); });
    }

    struct Exchange;

private:
    explicit WebRequest(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}

    const WebReply& reply() const;

    std::shared_ptr<Exchange> exchange_;
};

/// The device's connection, shared by all requests.
class Network {
public:
    /// True unless the platform, or a player who wants to stay offline, says otherwise. New requests then fail.
    static bool isReachable();
    static void SetReachable(bool isReachable);

    /// For runs that must repeat: the frame is held until each request has finished or really timed out, and the
    /// reply then arrives over exactly this many frames. 0 switches it off.
    static void SetLockStep(int deliveryFrames);

    /// The engine's call.
    static void RunFrame();
};

}  // namespace kova
