/*
 * Declares a social network that runs without any server, and the resource that supplies its
 * people. Log-ins, unlocked achievements and posts all end up in one State, which is saved to a
 * file, and the access token is derived from it. Requests and log-ins report through callbacks in
 * a later frame, not before the call returns.
 */
#pragma once

#include "providers/social/SocialService.h"
#include "providers/standin/StandIn.h"

namespace kova {

/// The people of the stand-in network.
class LocalPeople : public Resource {
public:
    static constexpr char kPath[] = "StandIns/People";

    static void Describe(TypeBuilder<LocalPeople>& type);

    std::string playerName;
    std::map<std::string, std::string> friends;  ///< Names by id.
    // Adding a friend whose id sorts before others shifts the pictures of those that follow.
    std::vector<Asset<Texture>> pictures;        ///< The friends' in order of id; strangers share them.
    Asset<Texture> playerPicture;
};

/// A social network of one profile and a few made-up friends, all in the data folder.
class LocalSocialNetwork : public SocialService, public StandIn {
public:
    struct State {
        static void Describe(TypeBuilder<State>& type);

        // Empty until the first permission is granted, then kept through log-outs together with
        // the token.
        std::string userId;
        std::string token;
        std::vector<std::string> permissions;  ///< Empty while logged out.
        std::vector<std::string> achievements;
        std::vector<std::string> registeredAchievements;
        // Each is a title, a line break and the text, added only once the player has accepted the
        // sheet.
        std::vector<std::string> posts;
    };

    LocalSocialNetwork();

    const State& state() const { return state_; }

    bool isInitialized() const override { return isInitialized_; }
    void Initialize(std::function<void()> done = {}) override;
    std::string appId() const override { return "kova"; }

    const std::optional<AccessToken>& accessToken() const override { return accessToken_; }
    void LogInToRead(std::string_view permission, std::function<void()> done) override;
    void LogInToPublish(std::string_view permission, std::function<void()> done) override;
    void LogOut() override;

    void Get(const std::string& path, GraphHandler done) override;
    void Post(const std::string& path, const WebForm& form, GraphHandler done) override;
    void ShareOnFeed(const FeedStory& story) override;
    void SendAppRequest(const std::string& message, const std::string& title) override;

    void LogAppActivation() override;
    void LogPurchase(float amount, std::string_view isoCurrencyCode, const Value& parameters) override;

private:
    void AskFor(std::string_view sheet, std::string permission, std::function<void()> done);
    void RefreshToken();
    void OfferToPost(const std::string& title, const std::string& text);
    void Reply(GraphHandler done, std::function<GraphResult()> makeResult);

    GraphResult Read(const std::vector<std::string>& path) const;
    GraphResult ReadAchievements() const;
    GraphResult ReadPicture(const std::string& userId) const;
    GraphResult Unlock(const std::string& achievement);
    GraphResult Register(const WebForm& fields);

    // Loading needs the name given to the StandIn base, which is constructed first. It is done
    // before the constructor's body derives the token from it, so a log-in lasts across starts.
    State state_ = Load<State>();
    // Not saved itself; RefreshToken rebuilds it from state_.
    std::optional<AccessToken> accessToken_;
    bool isInitialized_ = false;
};

}  // namespace kova
