#pragma once

#include "game/data/Ids.h"
#include "game/framework/Singleton.h"

namespace kova {

class Texture;

struct FacebookUser {
    std::string id;
    std::string name;
};

struct FacebookAchievement {
    std::string id;
};

enum class LeaderboardType { AllLevels = 1 };

/// One row of a leaderboard.
struct ScoreInfo {
    virtual ~ScoreInfo() = default;

    std::string userId;
    std::string userName;
    int score = 0;
    int rank = 0;
};

struct ArenaScoreInfo : ScoreInfo {
    ArenaId arenaId = ArenaId::HexZone;
    CharacterId characterId = CharacterId::Undefined;
    int playerLevel = 0;
};

/// The player's social identity, and the achievements and leaderboards that go with it. It outlives scenes.
class FacebookGameServicesManager : public Singleton<FacebookGameServicesManager> {
public:
    using Achievements = std::optional<std::vector<FacebookAchievement>>;
    using Scores = std::optional<std::vector<std::shared_ptr<ScoreInfo>>>;

    static constexpr std::string_view Permission_UserFriends = "user_friends";
    static constexpr std::string_view Permission_PublishActions = "publish_actions";
    static constexpr int UserPictureSize = 128;
    static constexpr int PictureCacheSize = 20;

    static inline AppState<std::optional<FacebookUser>> currentFacebookUser;
    static inline AppState<Achievements> userAchievements;

    static inline AppState<Event<bool>> LoginCompletedEvent;
    static inline AppState<Event<const std::optional<FacebookUser>&>> UserInfoLoadedEvent;
    static inline AppState<Event<const Achievements&>> GetUserAchievementsCompletedEvent;
    static inline AppState<Event<bool, const std::string&>> PostUserAchievementCompletedEvent;
    static inline AppState<Event<bool>> PostScoreCompletedEvent;
    static inline AppState<Event<const Scores&>> GetScoresCompletedEvent;

    static bool IsLoggedIn();
    static std::string GetUserId();  ///< Empty while logged out.
    static bool HasPublishPermission();
    static void Login();
    static void LogOut();
    static void GetCurrentUserInfo();
    static void GetUserInfo(const std::string& userId);

    /// The handler is not called when the request fails, and may be called after whoever asked is gone.
    /// The cache destroys its pictures when the scene changes; one that it had no room for is the caller's.
    static void LoadUserPicture(const std::string& userId, std::function<void(Asset<Texture>)> handler);
    static Asset<Texture> GetCachedUserPicture(const std::string& userId);
    static void DestroyCachedPictureTexture(Asset<Texture> texture);

    static void GetUserAchievements();
    static void PostUserAchievement(const std::string& facebookAchievementId);
    static bool IsAchievementCompletedByCurrentUser(AchievementId id);
    static void AddPublishedUserAchievement(const std::string& id);
    static Achievements GetUnpublishedUserAchievements();  ///< None until a fetch has succeeded.

    static void SendAppRequest(const std::string& message, const std::string& title);

    /// These do nothing but log while the player is not logged in.
    static void PostScore(int score, LeaderboardType type);
    static void PostArenaScore(CharacterId characterId, ArenaId arenaId, int playerLevel, int score);
    static void GetScores(LeaderboardType type);
    static void GetArenaScores(ArenaId arenaId);
    static bool IsCurrentUserScore(const ScoreInfo& row);

    void OnCreate() override;

private:
    static void FinishLogin();
    static void CachePicture(const std::string& userId, const Asset<Texture>& texture);
    void ClearPictureCache();

    static inline AppState<std::vector<Asset<Texture>>> userPictureCache_;
    static inline AppState<std::map<std::string, Asset<Texture>>> userPictureCacheLookup_;
};

}  // namespace kova
