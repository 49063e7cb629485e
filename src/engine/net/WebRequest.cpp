/*
 * Gives the game handles to transfers whose state moves on only in `RunFrame`, or at once by
 * `Cancel`. The handles share an `Exchange`, which the pending list holds weakly, so the last
 * handle to go takes the transfer with it. Each frame the transport moves its bytes, then the
 * unfinished exchanges copy the progress or take the finished reply; a picture stays pending until
 * it is decoded as well.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/AppState.h"
#include "engine/render/Texture.h"

namespace kova {

/// What the game sees of a transfer. It changes only between frames.
struct WebRequest::Exchange {
    std::unique_ptr<HttpTransport::Transfer> transfer;
    WebReply reply;
    float downloadProgress = 0;
    float uploadProgress = 0;
    int framesDelivered = 0;
    bool isDone = false;
    /// Set for a picture: its reply is decoded before the request is done, and away from the frame if large.
    std::optional<std::string> pictureName;
    PictureDecoding picture;
    bool isDecoding = false;

    // Taken by value, since the reply comes out of the transfer that is destroyed here.
    // `isDecoding` stays set after the picture is done, which is how `DecodeTexture` knows to hand
    // it out.
    void Finish(WebReply result) {
        reply = std::move(result);
        downloadProgress = uploadProgress = 1;
        transfer.reset();
        isDecoding = pictureName && reply.error.empty();
        picture = isDecoding ? PictureDecoding(reply.body, *pictureName) : PictureDecoding();
        isDone = picture.isDone();
    }

    void CatchUp(int deliveryFrames) {
        // Asked first: the transfer is gone by now, and the next check would take that for a
        // missing connection.
        if (isDecoding) {
            isDone = picture.isDone();
            return;
        }
        if (!transfer) return Finish({.error = "There is no internet connection"});

        if (!transfer->reply) {
            downloadProgress = transfer->downloadProgress;
            uploadProgress = transfer->uploadProgress;
        } else if (++framesDelivered < deliveryFrames) {
            // With 3 delivery frames this shows 1/3, then 2/3, and the third frame finishes; with
            // 0 the reply is taken at once.
            downloadProgress = uploadProgress = float(framesDelivered) / float(deliveryFrames);
        } else {
            Finish(std::move(*transfer->reply));
        }
    }
};

namespace {

struct Connection {
    std::vector<std::weak_ptr<WebRequest::Exchange>> pending;
    int deliveryFrames = 0;
    bool isReachable = true;
};

AppState<Connection> connection;
AppState<HttpTransport> transport;

std::shared_ptr<WebRequest::Exchange> Begin(const std::string& url, const std::optional<WebForm>& form,
                                            const WebLimits& limits) {
    const auto exchange = std::make_shared<WebRequest::Exchange>();
    if (connection->isReachable) exchange->transfer = transport->Begin(url, form, limits);
    // Without a connection it is listed all the same, so its error comes with the next `RunFrame`
    // rather than at once.
    connection->pending.push_back(exchange);
    return exchange;
}

}  // namespace

WebRequest WebRequest::Get(const std::string& url, const WebLimits& limits) {
    return WebRequest(Begin(url, {}, limits));
}

WebRequest WebRequest::GetPicture(const std::string& url, const WebLimits& limits) {
    WebRequest request(Begin(url, {}, limits));
    request.exchange_->pictureName = "the picture from " + url;
    return request;
}

WebRequest WebRequest::Post(const std::string& url, const WebForm& form, const WebLimits& limits) {
    return WebRequest(Begin(url, form, limits));
}

bool WebRequest::isDone() const { return !exchange_ || exchange_->isDone; }

float WebRequest::downloadProgress() const { return exchange_ ? exchange_->downloadProgress : 0; }

float WebRequest::uploadProgress() const { return exchange_ ? exchange_->uploadProgress : 0; }

Asset<Texture> WebRequest::DecodeTexture() const {
    if (exchange_ && exchange_->isDecoding) return exchange_->picture.texture();
    return Texture::Decode(text());
}

void WebRequest::Cancel() const {
    // An empty handle counts as done, so `exchange_` is set from here on.
    if (isDone()) return;
    exchange_->pictureName.reset();
    exchange_->Finish({.error = "The request was cancelled"});
}

const WebReply& WebRequest::reply() const {
    static const WebReply kNone{.error = "No request was made"};
    return exchange_ ? exchange_->reply : kNone;
}

bool Network::isReachable() { return connection->isReachable; }

void Network::SetReachable(bool isReachable) { connection->isReachable = isReachable; }

void Network::SetLockStep(int deliveryFrames) {
    connection->deliveryFrames = deliveryFrames;
    PictureDecoding::SetWaitedFor(deliveryFrames > 0);
}

void Network::RunFrame() {
    if (connection->pending.empty()) return;

    if (connection->deliveryFrames > 0) {
        transport->Drain();
    } else {
        transport->Poll();
    }
    std::erase_if(connection->pending, [](const auto& handle) {
        const std::shared_ptr<WebRequest::Exchange> exchange = handle.lock();
        // A finished exchange must not catch up again: its transfer is gone, and its reply would
        // be replaced by the connection error.
        if (exchange && !exchange->isDone) exchange->CatchUp(connection->deliveryFrames);
        return !exchange || exchange->isDone;
    });
}

}  // namespace kova
