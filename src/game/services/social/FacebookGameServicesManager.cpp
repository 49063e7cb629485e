// Login, pictures and achievements. The leaderboards are in FacebookScores.cpp.
#include "game/services/social/FacebookGameServicesManager.h"

#include "engine/render/Texture.h"
#include "game/data/achievements/AchievementManager.h"
#include "game/framework/textures/TextureUtility.h"
#include "game/services/ServerReplies.h"
#include "providers/social/SocialService.h"

namespace kova {
namespace {

using Manager = FacebookGameServicesManager;

SocialService& Social() { return SocialService::current(); }

// False both when the id is missing from the fetched list and when there is no list yet, so a
// caller that must tell the two apart has to test userAchievements itself.
bool IsPublished(const std::string& id) {
    const Manager::Achievements& published = *Manager::userAchievements;
    return published && std::ranges::count(*published, id, &FacebookAchievement::id) > 0;
}

// A reply that is not a list gives an empty vector, which the caller stores as a successful fetch
// with no achievements. An entry with no map under data.achievement is skipped, and the rest are
// still read.
std::vector<FacebookAchievement> ReadAchievements(const Value& list) {
    std::vector<FacebookAchievement> achievements;
    if (!list.isList()) return achievements;
    for (const Value& item : list.items()) {
        const Value& achievement = item["data"]["achievement"];
        if (!achievement.isMap()) continue;
        achievements.push_back({TextOf(achievement["id"])});
        Log::Info("User achievement: {}", achievements.back().id);
    }
    return achievements;
}

}  // namespace

KOVA_PLAIN_TYPE(FacebookGameServicesManager, Component);

void Manager::OnCreate() {
    // When this returns false the instance stops here, so it neither initializes the service nor
    // adds a second subscription that clears the shared cache.
    if (!BecomePersistent()) return;
    if (!Social().isInitialized()) Social().Initialize();
    Scenes::LoadedEvent().Subscribe(this, &Manager::ClearPictureCache);
}

// Login

bool Manager::IsLoggedIn() { return Social().accessToken().has_value(); }

std::string Manager::GetUserId() { return IsLoggedIn() ? Social().accessToken()->userId : ""; }

bool Manager::HasPublishPermission() {
    return IsLoggedIn() && std::ranges::count(Social().accessToken()->permissions, Permission_PublishActions) > 0;
}

// Permissions are asked for in two steps: reading first, then publishing, and the second step is
// left out when the first login failed or publishing is already granted. Both ways end in
// FinishLogin.
void Manager::Login() {
    Social().LogInToRead(Permission_UserFriends, [] {
        if (!IsLoggedIn() || HasPublishPermission()) return FinishLogin();
        Social().LogInToPublish(Permission_PublishActions, FinishLogin);
    });
}

// The event tells whether the player is logged in, not whether publishing was granted;
// HasPublishPermission() answers that. It fires before the user info is requested, so a listener
// that needs the player's name must wait for UserInfoLoadedEvent.
void Manager::FinishLogin() {
    (*LoginCompletedEvent)(IsLoggedIn());
    GetCurrentUserInfo();
}

void Manager::LogOut() { Social().LogOut(); }

void Manager::GetCurrentUserInfo() {
    if (IsLoggedIn()) GetUserInfo(GetUserId());
}

void Manager::GetUserInfo(const std::string& userId) {
    Social().Get("/" + EscapeForUrl(userId), [](const GraphResult& result) {
        if (!result.isOk()) {
            Log::Warning("Get user info failed: {}", result.error);
            // A failure is announced with an empty value and leaves currentFacebookUser as it was.
            return (*UserInfoLoadedEvent)(std::nullopt);
        }
        const FacebookUser user{TextOf(result.body["id"]), TextOf(result.body["name"])};
        // Any user can be looked up here, so only a reply about the player may replace the current
        // user. The check runs when the reply arrives, so it goes by whoever is logged in then.
        if (IsLoggedIn() && user.id == GetUserId()) *currentFacebookUser = user;
        (*UserInfoLoadedEvent)(user);
    });
}

void Manager::SendAppRequest(const std::string& message, const std::string& title) {
    Social().SendAppRequest(message, title);
}

// Pictures

void Manager::LoadUserPicture(const std::string& userId, std::function<void(Asset<Texture>)> handler) {
    // {1} is used for both sides, so user 42 gives "/42/picture?width=128&height=128".
    const std::string path = fmt::format("/{0}/picture?width={1}&height={1}", EscapeForUrl(userId), UserPictureSize);
    Social().Get(path, [=](const GraphResult& result) {
        if (!result.isOk() || !handler) return;
        if (TextureUtility::IsInvalidDownloadTexture(result.texture)) {
            // The handler gets null in this case and could not release the texture, so it is
            // destroyed here.
            if (result.texture) result.texture->Destroy();
            return handler(nullptr);
        }
        result.texture->SetName(userId);
        CachePicture(userId, result.texture);
        handler(result.texture);
    });
}

// At 20 pictures the cache takes no more and evicts nothing; the new texture then goes to the
// handler without being recorded. Passing the texture already cached for the user changes nothing,
// which also keeps it from being destroyed as its own predecessor.
void Manager::CachePicture(const std::string& userId, const Asset<Texture>& texture) {
    const Asset<Texture> older = GetCachedUserPicture(userId);
    if (std::ssize(*userPictureCache_) >= PictureCacheSize || older == texture) return;

    // The older picture must go before the new one is recorded, so that the user keeps one entry
    // in both containers. For a user without one this passes null, which the callee checks before
    // destroying.
    DestroyCachedPictureTexture(older);
    userPictureCache_->push_back(texture);
    (*userPictureCacheLookup_)[userId] = texture;
}

Asset<Texture> Manager::GetCachedUserPicture(const std::string& userId) {
    const auto found = userPictureCacheLookup_->find(userId);
    return found == userPictureCacheLookup_->end() ? nullptr : found->second;
}

// The texture is taken by value because ClearPictureCache() passes the vector's last element; a
// reference to it would not survive the erase on the next line.
void Manager::DestroyCachedPictureTexture(Asset<Texture> texture) {
    std::erase(*userPictureCache_, texture);
    // Entries are found by texture, since the user id is not known here. The list and the lookup
    // must lose the picture together, or the lookup would hand out a destroyed texture.
    std::erase_if(*userPictureCacheLookup_, [&](const auto& entry) { return entry.second == texture; });
    if (texture) texture->Destroy();
}

void Manager::ClearPictureCache() {
    while (!userPictureCache_->empty()) DestroyCachedPictureTexture(userPictureCache_->back());
}

// Achievements

void Manager::GetUserAchievements() {
    Social().Get("/me/achievements?limit=100", [](const GraphResult& result) {
        // Cleared before the result is examined, so a failed fetch leaves no value, while a player
        // with no achievements gets an empty list. Listeners rely on that difference.
        userAchievements->reset();
        if (result.isOk()) {
            Log::Info("Get user achievements succeeded.");
            *userAchievements = ReadAchievements(result.body["data"]);
        } else {
            Log::Warning("Get user achievements failed: {}", result.error);
        }
        (*GetUserAchievementsCompletedEvent)(*userAchievements);
    });
}

// Success is only announced, along with the id. Adding it to userAchievements is left to the
// listener, through AddPublishedUserAchievement().
void Manager::PostUserAchievement(const std::string& facebookAchievementId) {
    Log::Info("Post achievement: {}", facebookAchievementId);
    Social().Post("/me/achievements", {{"achievement", facebookAchievementId}}, [=](const GraphResult& result) {
        if (result.isOk()) {
            Log::Info("Post achievement succeeded.");
        } else {
            Log::Warning("Post achievement failed: {}", result.error);
        }
        (*PostUserAchievementCompletedEvent)(result.isOk(), facebookAchievementId);
    });
}

// An id without achievement data counts as not completed, and so does everything before the list
// has been fetched.
bool Manager::IsAchievementCompletedByCurrentUser(AchievementId id) {
    const auto achievement = AchievementManager::GetAchievementData(id);
    return achievement && IsPublished(achievement->facebookId);
}

void Manager::AddPublishedUserAchievement(const std::string& id) {
    if (!*userAchievements) userAchievements->emplace();
    // A repeated id is ignored, so the list holds it once however often it is reported.
    if (!IsPublished(id)) (*userAchievements)->push_back({id});
}

// Compares the game's own record with the fetched one. With A, B and C completed in the game and
// only A published, the result is B and C; an empty list means that nothing is left to post.
Manager::Achievements Manager::GetUnpublishedUserAchievements() {
    if (!*userAchievements) return std::nullopt;

    std::vector<FacebookAchievement> unpublished;
    for (const auto& achievement : *AchievementManager::achievementDataList) {
        if (AchievementManager::IsAchievementCompleted(achievement->id) && !IsPublished(achievement->facebookId))
            unpublished.push_back({achievement->facebookId});
    }
    return unpublished;
}

}  // namespace kova
