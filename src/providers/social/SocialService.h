#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/core/Value.h"
#include "engine/net/HttpTransport.h"
#include "providers/Provider.h"

namespace kova {

class Texture;

struct AccessToken {
    std::string userId;
    std::string text;  ///< A secret: never log it.
    std::vector<std::string> permissions;
};

struct GraphResult {
    bool isOk() const { return error.empty() && !isCancelled; }

    std::string error;
    bool isCancelled = false;
    Value body;
    Asset<Texture> texture;  ///< A new one, which the caller owns.
};

struct FeedStory {
    std::string link;
    std::string name;
    std::string caption;
    std::string description;
    std::string picture;
};

/// A social network: who the player is, and what they tell their friends.
class SocialService : public Provider<SocialService> {
public:
    using GraphHandler = std::function<void(const GraphResult&)>;

    static std::shared_ptr<SocialService> MakeStandIn();

    virtual bool isInitialized() const = 0;
    virtual void Initialize(std::function<void()> done = {}) = 0;
    virtual std::string appId() const = 0;

    virtual const std::optional<AccessToken>& accessToken() const = 0;  ///< None while logged out.
    /// The token tells how these went.
    virtual void LogInToRead(std::string_view permission, std::function<void()> done) = 0;
    virtual void LogInToPublish(std::string_view permission, std::function<void()> done) = 0;
    virtual void LogOut() = 0;

    virtual void Get(const std::string& path, GraphHandler done) = 0;
    virtual void Post(const std::string& path, const WebForm& form, GraphHandler done) = 0;

    virtual void ShareOnFeed(const FeedStory& story) = 0;
    /// Lets the player send a message to friends of their choice.
    virtual void SendAppRequest(const std::string& message, const std::string& title) = 0;

    virtual void LogAppActivation() = 0;
    virtual void LogPurchase(float amount, std::string_view isoCurrencyCode, const Value& parameters) = 0;
};

}  // namespace kova
