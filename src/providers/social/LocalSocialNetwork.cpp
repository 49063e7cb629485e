/*
 * Answers a social network's calls from saved state and a resource of made-up people. Log-ins and
 * posts ask through a sheet, while Get and Post requests go through Reply, which chooses between
 * an error, a cancellation and the computed result. Requests are split into path segments and
 * routed to small functions that read or change state_. Code that changes the permissions has to
 * rebuild accessToken_ afterwards, because requests consult the token to tell whether the player
 * is logged in.
 */
#include "providers/social/LocalSocialNetwork.h"

#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "providers/analytics/AnalyticsService.h"
#include "providers/standin/RandomName.h"

namespace kova {
namespace {

constexpr char kPublishPermission[] = "publish_actions";

Asset<LocalPeople> People() { return Resources::Load<LocalPeople>(LocalPeople::kPath); }

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::count(list, item) > 0;
}

void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (!Contains(list, item)) list.push_back(item);
}

// The path needs its leading slash, which is dropped before the query is cut off:
// "/me/picture?type=large" gives "me" and "picture".
std::vector<std::string> SegmentsOf(std::string_view path) { return Split(Split(path.substr(1), '?')[0], '/'); }

/// The fields of the form, and then those of the path's query.
WebForm FieldsOf(std::string_view path, WebForm form) {
    // Query fields go behind the form's own, and FieldOf takes the first match, so the form wins
    // when both carry a name.
    if (const std::size_t mark = path.find('?'); mark != std::string_view::npos) {
        for (const std::string& pair : Split(path.substr(mark + 1), '&'))
            form.emplace_back(Split(pair, '=').front(), Split(pair, '=').back());
    }
    return form;
}

std::string FieldOf(const WebForm& form, std::string_view name) {
    const auto field = std::ranges::find(form, name, &WebForm::value_type::first);
    return field == form.end() ? "" : field->second;
}

}  // namespace

KOVA_TYPE(LocalPeople, Resource) { KOVA_FIELDS(playerName, friends, pictures, playerPicture); }

KOVA_TYPE(LocalSocialNetwork::State) {
    KOVA_FIELDS(userId, token, permissions, achievements, registeredAchievements, posts);
}

std::shared_ptr<SocialService> SocialService::MakeStandIn() { return std::make_shared<LocalSocialNetwork>(); }

LocalSocialNetwork::LocalSocialNetwork() : StandIn("Social") { RefreshToken(); }

void LocalSocialNetwork::Initialize(std::function<void()> done) {
    Answer([=, this] {
        isInitialized_ = true;
        if (done) done();
    });
}

void LocalSocialNetwork::LogInToRead(std::string_view permission, std::function<void()> done) {
    AskFor("SignIn", std::string(permission), std::move(done));
}

void LocalSocialNetwork::LogInToPublish(std::string_view permission, std::function<void()> done) {
    AskFor("AllowPosts", std::string(permission), std::move(done));
}

// While a sheet is open, or when the permission is already held, no sheet is shown and done is
// just passed to Answer. done takes no result, so callers read the outcome from accessToken().
void LocalSocialNetwork::AskFor(std::string_view sheet, std::string permission, std::function<void()> done) {
    if (isAsking() || Contains(state_.permissions, permission)) return Answer(std::move(done));

    Ask(sheet, {People()->playerName}, [=, this](bool isGranted) {
        if (isGranted) {
            // The id and token are made on the first grant only. LogOut leaves them in place, so a
            // later log-in is the same person with the same achievements.
            if (state_.userId.empty()) std::tie(state_.userId, state_.token) = std::pair(RandomName(), RandomName());
            state_.permissions.push_back(permission);
            Save(state_);
            RefreshToken();
        }
        done();
    });
}

void LocalSocialNetwork::LogOut() {
    state_.permissions.clear();
    Save(state_);
    RefreshToken();
}

// Keeps the invariant that a token exists exactly while at least one permission is granted. It
// holds copies, so it goes stale if state_ changes without this call.
void LocalSocialNetwork::RefreshToken() {
    accessToken_.reset();
    if (!state_.permissions.empty()) accessToken_ = {state_.userId, state_.token, state_.permissions};
}

void LocalSocialNetwork::Reply(GraphHandler done, std::function<GraphResult()> makeResult) {
    // Behaviour and result are both worked out when the answer arrives, a frame later, so a
    // log-out in between counts. Accept gives the same result as Normal.
    Answer([=, this] {
        if (isFailing()) return done({.error = "The network cannot be reached"});
        done(behaviour == Behaviour::Cancel ? GraphResult{.isCancelled = true} : makeResult());
    });
}

void LocalSocialNetwork::Get(const std::string& path, GraphHandler done) {
    Reply(std::move(done), [=, this] { return Read(SegmentsOf(path)); });
}

void LocalSocialNetwork::Post(const std::string& path, const WebForm& form, GraphHandler done) {
    Reply(std::move(done), [=, this] {
        const std::vector<std::string> segments = SegmentsOf(path);
        if (segments.back() != "achievements") return GraphResult{.error = "Unknown path"};
        // The first segment decides who acts: "/me/achievements" unlocks one for the player, and
        // another first segment, as in "/kova/achievements", registers one for the app or lists
        // those registered.
        return segments.front() == "me" ? Unlock(FieldOf(form, "achievement")) : Register(FieldsOf(path, form));
    });
}

GraphResult LocalSocialNetwork::Read(const std::vector<std::string>& path) const {
    if (!accessToken_) return {.error = "Not logged in"};

    const std::string id = path.front() == "me" ? state_.userId : path.front();
    // Pictures come before the check for known ids, so a stranger's id gets one too. Achievements
    // are given for the player only; a friend's end in "Unknown path".
    if (path.size() > 1 && path.back() == "picture") return ReadPicture(id);
    if (path.size() > 1 && path.back() == "achievements" && id == state_.userId) return ReadAchievements();

    const bool isKnown = id == state_.userId || People()->friends.contains(id);
    if (path.size() > 1 || !isKnown) return {.error = "Unknown path"};
    const std::string& name = id == state_.userId ? People()->playerName : People()->friends.at(id);
    return {.body = Value::Map({{"id", id}, {"name", name}})};
}

GraphResult LocalSocialNetwork::ReadAchievements() const {
    Value list = Value::List();
    for (const std::string& id : state_.achievements)
        list.Append(Value::Map({{"data", Value::Map({{"achievement", Value::Map({{"id", id}})}})}}));
    return {.body = Value::Map({{"data", list}})};
}

GraphResult LocalSocialNetwork::ReadPicture(const std::string& userId) const {
    const Asset<LocalPeople> people = People();
    const auto known = people->friends.find(userId);
    // A friend's position among the sorted ids picks the picture, and a stranger's hash does so
    // instead. The modulo wraps both round: with 3 pictures, the friend at index 4 gets picture 1.
    // The list needs at least one picture for this.
    const std::size_t index = known == people->friends.end() ? std::hash<std::string>()(userId)
                                                             : std::distance(people->friends.begin(), known);
    const Asset<Texture> picture =
        userId == state_.userId ? people->playerPicture : people->pictures.at(index % people->pictures.size());
    // The caller owns what it gets, so the bitmap goes into a new texture and the resource keeps
    // its own.
    return {.texture = MakeAsset<Texture>(picture->bitmap())};
}

GraphResult LocalSocialNetwork::Unlock(const std::string& achievement) {
    if (!accessToken_) return {.error = "Not logged in"};
    if (!Contains(state_.permissions, kPublishPermission)) return {.error = "Not allowed to publish"};

    AddOnce(state_.achievements, achievement);
    Save(state_);
    return {.body = Value::Map({{"id", achievement}})};
}

/// An achievement's page has no contents here, so its address's last segment serves as both id and title.
GraphResult LocalSocialNetwork::Register(const WebForm& fields) {
    if (FieldOf(fields, "access_token").empty()) return {.error = "An app access token is required"};

    // With an achievement field this registers the page, and without one it lists what is
    // registered. A page ending in "/goals/first" is stored as "first".
    if (const std::string page = FieldOf(fields, "achievement"); !page.empty()) {
        AddOnce(state_.registeredAchievements, Split(page, '/').back());
        // success tells whether the file was written; the id stays in memory either way.
        return {.body = Value::Map({{"success", Save(state_)}})};
    }
    Value list = Value::List();
    for (const std::string& id : state_.registeredAchievements) list.Append(Value::Map({{"id", id}, {"title", id}}));
    return {.body = Value::Map({{"data", list}})};
}

void LocalSocialNetwork::ShareOnFeed(const FeedStory& story) { OfferToPost(story.caption, story.description); }

void LocalSocialNetwork::SendAppRequest(const std::string& message, const std::string& title) {
    OfferToPost(title, message);
}

void LocalSocialNetwork::OfferToPost(const std::string& title, const std::string& text) {
    if (isAsking()) return;
    Ask("Share", {title, text}, [=, this](bool isPosted) {
        if (!isPosted) return;
        state_.posts.push_back(title + "\n" + text);
        Save(state_);
    });
}

void LocalSocialNetwork::LogAppActivation() { AnalyticsService::current().SendEvent("Social App Activated", {}); }

void LocalSocialNetwork::LogPurchase(float amount, std::string_view isoCurrencyCode, const Value& parameters) {
    Value all = parameters;
    all.Set("amount", double(amount));
    all.Set("currency", isoCurrencyCode);
    AnalyticsService::current().SendEvent("Social Purchase", all);
}

}  // namespace kova
