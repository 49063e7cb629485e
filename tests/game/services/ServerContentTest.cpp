/*
 * Covers the content the game fetches while it runs: news cards, pop-up messages, posters in
 * levels and event images. The fixture starts the managers against the real server with its sample
 * data. The first call to Fake moves all requests to the impostor, so from then on a path without
 * a faked reply gives 404. The helpers each trigger one feature, let time run and return what came
 * of it, which leaves the tests to describe replies and results.
 */
#include "engine/io/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/services/OnlineTest.h"
#include "game/services/news/DateTimeManager.h"
#include "game/services/news/NewsManager.h"
#include "game/services/news/PopUpMessageLoader.h"
#include "game/services/posters/ImageFromJson.h"
#include "game/services/posters/PosterObjectManager.h"

namespace kova {
namespace {

constexpr char kNewsScript[] = "/News/GetNewsData.php";
constexpr char kEventScript[] = "/Marisel/GetEventImage.php";
constexpr char kPopUps[] = "/tvk-labs-content/Vorek-Tavro/notifications/notification";

class ServerContentTest : public OnlineTest {
public:
    ServerContentTest() { StartManagers(); }

    Ref<NewsPanelController> OpenNews() {
        // The panel is placed once per run and reused by later calls.
        if (!NewsManager::instance()) Place("UI/NewsPanel");
        NewsManager::instance()->OpenNewsPanel();
        // These 2 seconds also pass on the server's clock, so times on the cards are already 2
        // seconds further on.
        RunFor(2s);
        return NewsManager::instance()->newsPanelController;
    }

    /// Each item is a picture, a type, and the seconds past noon at which it starts and ends.
    void FakeNews(std::initializer_list<std::tuple<const char*, const char*, int, int>> items) {
        std::string list;
        for (const auto& [image, type, start, end] : items) {
            list += fmt::format(R"({}{{"m_image": "{}", "m_type": "{}", "m_start": "{}", "m_end": "{}"}})",
                                list.empty() ? "" : ",", image, type, kNoon.AddSeconds(start).ToIso(),
                                kNoon.AddSeconds(end).ToIso());
        }
        // The reply gives noon as the server's time, which is what makes the offsets of the items
        // count from the moment it arrives.
        Fake(kNewsScript,
             {fmt::format(R"({{"m_state": "Success", "m_dateTime": "{}", "m_news": [{}]}})", kNoon.ToIso(), list)});
        // Only this picture exists; an item that names another one needs its own fake.
        Fake("/News/good", {Picture()});
    }

    /// How many of ten posters get the server's picture in a level.
    int CountPosters(int level, float share) {
        const std::string scene = fmt::format("World_1_Level_{}", level);
        Scenes::Define(scene, [=, this] {
            // Each poster gets a material of its own. With a shared one, a single picture would be
            // counted ten times.
            for (int i = 0; i < 10; ++i)
                Place<PosterObject>()->object().Add<MeshRenderer>()->SetMaterial(MakeAsset<Material>());
            // The manager comes after the posters, because its list is filled by searching the
            // scene for them.
            const auto manager = Place<PosterObjectManager>();
            manager->selectPosterRandomly = true;
            manager->selectedPosterPercent = share;
            manager->posterObjects = Scenes::FindAll<PosterObject>(Inactive::Include);
        });
        LoadScene(scene);
        Settle();
        // The materials start without a texture, so each one that has a texture now got it from
        // the manager.
        return std::ranges::count_if(Scenes::FindAll<MeshRenderer>(),
                                     [](const auto& renderer) { return bool(renderer->sharedMaterial()->texture); });
    }

    bool HasEventImage(std::string eventName) {
        const auto loader = Place<ImageFromJson>();
        loader->image = loader->object().Add<Image>();
        loader->imageID = std::move(eventName);
        loader->RequestData();
        Settle();
        return loader->hasImage();
    }

    const DateTime kNoon = DateTime::From(2031, 5, 5, 12);
};

TEST_F(ServerContentTest, TheSampleNewsShowsAndAWrongKeyIsRefusedWithoutBeingLogged) {
    const auto panel = OpenNews();
    EXPECT_EQ(panel->viewState(), ViewState::Ready);
    EXPECT_EQ(panel->NewsListItems().size(), 2);
    EXPECT_TRUE(IsShown("Event End in : "));
    EXPECT_TRUE(IsShown("Event Start in : "));
    const auto arrowsShown = [&] {
        return std::pair(panel->pageButtons[0]->isActive(), panel->pageButtons[1]->isActive());
    };
    // With two cards, the first page may offer only the way forward and the second only the way
    // back.
    EXPECT_EQ(arrowsShown(), std::pair(false, true)) << "An arrow led to no card.";
    panel->scrollSnap->Get<PageView>()->NextPage();
    EXPECT_EQ(arrowsShown(), std::pair(true, false)) << "An arrow led to no card.";
    panel->Close();

    // The settings are changed while the game runs, so the key has to be read for each request.
    OnlineSettings::current->newsServerKey = "stolen-key";
    EXPECT_EQ(OpenNews()->viewState(), ViewState::Closed);
    ExpectError("State : Failed\nMessage : Wrong server key");
    // Freshly made settings still hold the right key, so neither the wrong key nor the right one
    // may appear in the log.
    EXPECT_FALSE(WasLogged("stolen-key") || WasLogged(OnlineSettings().newsServerKey));
}

TEST_F(ServerContentTest, CardsAndDiscountsFollowTheServersClock) {
    std::string changes;
    // A capital letter marks a discount that begins and a small one a discount that ends, read at
    // the moment of the event.
    NewsManager::gemDiscountDelegate->Subscribe([&] { changes += *NewsManager::discountGem ? "G" : "g"; });
    NewsManager::coinDiscountDelegate->Subscribe([&] { changes += *NewsManager::discountCoin ? "C" : "c"; });
    // The first item discounts both gems and coins from second 5 to second 10. The second ends
    // after 90,070 seconds, which is 1 day, 1 hour, 1 minute and 10 seconds; 2 seconds have gone
    // by when it is read, so 8 are left.
    FakeNews({{"good", "discount_gem_coin", 5, 10}, {"good", "", 0, 90'070}});
    const auto panel = OpenNews();
    EXPECT_NEAR((DateTimeManager::instance()->CurrentDateTime() - kNoon).totalSeconds(), 2, 0.1);
    EXPECT_TRUE(IsShown("Event End in : 1 Days 1 Hours 1 Minutes 8 Seconds"));
    EXPECT_EQ(changes, "");

    // This reaches about second 8, inside the discount, and the next run about second 14, past its
    // end.
    RunFor(6s);
    EXPECT_EQ(changes, "GC");
    RunFor(6s);
    EXPECT_EQ(changes, "GCgc");
    // A card that has run out is hidden but stays in the list.
    EXPECT_FALSE(panel->NewsListItems()[0]->object().isActive());
}

TEST_F(ServerContentTest, NewsWithoutAGoodPictureGetsNoCard) {
    // Four ways to have no good picture: no name, a refused request, a picture that is too small
    // and a body that is no picture.
    FakeNews({{"", "", 0, 99}, {"refused", "", 0, 99}, {"tiny", "", 0, 99}, {"text", "", 0, 99}});
    // The body is a good picture, so the status alone has to rule it out.
    Fake("/News/refused", {Picture(), 403});
    Fake("/News/tiny", {Picture(8)});
    Fake("/News/text", {"no picture"});
    const auto panel = OpenNews();
    EXPECT_TRUE(panel->NewsListItems().empty());
    EXPECT_EQ(panel->viewState(), ViewState::Closed);
}

TEST_F(ServerContentTest, BadNewsIsLoggedAndLeavesTheClockAlone) {
    const std::pair<Reply, const char*> faults[] = {
        {{"<html>", 500}, "Data Deserialize Failed"},
        {{R"({"m_state": "Success", "m_news": 3})"}, "Data Deserialize Failed"},
        {{R"({"m_state": "Success", "m_dateTime": "soon"})"}, "a date"},
        {{R"({"m_state": "Success", "m_dateTime": "2031-05-05", "m_news": [{"m_image": "good"}]})"}, "a date"},
        {{"{  }", 200, Reply::Delivery::CutShort}, ""}};
    for (const auto& [reply, error] : faults) {
        Fake(kNewsScript, reply);
        EXPECT_EQ(OpenNews()->viewState(), ViewState::Closed);
        ExpectError(error);
    }
    // No faulty reply may set the clock. That includes the fourth, whose own date can be read but
    // whose news item lacks a start and an end.
    EXPECT_EQ(DateTimeManager::instance()->CurrentDateTime(), Time::localDate());
}

TEST_F(ServerContentTest, TheNewsButtonSaysSoWhenThereIsNoNews) {
    // Opening the panel once puts it in place, so the button has one to show.
    OpenNews()->Close();
    RunFor(1s);
    const auto pressNews = [this] {
        NewsManager::instance()->ShowNews();
        RunFor(2s);
        return NewsManager::instance()->newsPanelController;
    };
    const std::string empty =
        fmt::format(R"({{"m_state": "Success", "m_dateTime": "{}", "m_news": []}})", kNoon.ToIso());
    // The button treats a failed request and a valid but empty list alike: the panel stays open
    // and says that there is no news. When the panel is opened directly, such failures close it.
    const std::pair<Reply, const char*> faults[] = {{{"<html>", 500}, "Data Deserialize Failed"},
                                                    {{R"({"m_state": "Success", "m_dateTime": "soon"})"}, "a date"},
                                                    {{empty}, ""}};
    const std::string noNews = LocalizationManager::Localize("NoNews");
    for (const auto& [reply, error] : faults) {
        Fake(kNewsScript, reply);
        const auto panel = pressNews();
        EXPECT_EQ(panel->viewState(), ViewState::Ready) << reply.body;
        EXPECT_TRUE(IsShown(noNews)) << reply.body;
        EXPECT_TRUE(panel->NewsListItems().empty());
        if (*error) ExpectError(error);
        panel->Close();
        RunFor(1s);
    }

    // An earlier failure must not stick: the next press shows the card and drops the message.
    FakeNews({{"good", "", 0, 99}});
    EXPECT_EQ(pressNews()->NewsListItems().size(), 1);
    EXPECT_FALSE(IsShown(noNews));
}

TEST_F(ServerContentTest, APopUpIsNewUntilShownAndReturnsNextRunUnlessRead) {
    const auto showOne = [this] {
        const auto loader = PopUpMessageLoader::instance();
        const auto message = loader->GetMessage();
        Asset<Texture> picture;
        loader->Start(loader->LoadMessageImage(message, [&](Asset<Texture> loaded) { picture = loaded; }));
        Settle();
        EXPECT_TRUE(picture);
        // Once its picture is loaded the message no longer counts as new in this run, even though
        // it has not been marked as read.
        EXPECT_FALSE(loader->HasNewPopUpMessage());
        return message;
    };
    ASSERT_TRUE(PopUpMessageLoader::instance()->HasNewPopUpMessage());
    EXPECT_EQ(showOne()->value, "200");

    StartManagers();
    // Having been shown is forgotten with the run, so an unread message is new again.
    ASSERT_TRUE(PopUpMessageLoader::instance()->HasNewPopUpMessage());
    PopUpMessageLoader::instance()->MarkSelectedMessageAsRead(showOne());
    // The mark, unlike the showing, has to outlast the restart.
    StartManagers();
    EXPECT_FALSE(PopUpMessageLoader::instance()->HasNewPopUpMessage());
}

TEST_F(ServerContentTest, APopUpCannotShowALocalFile) {
    const std::filesystem::path secret = settings.dataFolder / "secret.png";
    // The file exists and holds a good picture, so only its being local can be the reason for
    // refusing it.
    Files::Write(secret, Picture());
    // The message follows a number and a null, which must be skipped to reach it. In a URL a #
    // begins the fragment, so text added behind it would not change the path.
    Fake(kPopUps, {fmt::format(R"([7, null, {{"name": ["odd"], "image_url": "file://{}#"}}])", secret.string())});
    // The restart makes the game fetch the messages anew, this time from the faked reply.
    StartManagers();

    const auto loader = PopUpMessageLoader::instance();
    loader->Start(loader->LoadMessageImage(loader->GetMessage(), [](Asset<Texture>) { ADD_FAILURE(); }));
    Settle();
    // A message whose picture never arrived does not count as shown.
    EXPECT_TRUE(loader->HasNewPopUpMessage());
}

TEST_F(ServerContentTest, PostersShowTheirLevelsPicture) {
    EXPECT_EQ(CountPosters(8, 0.5f), 5);
    // A share of 0.04 of ten posters is 0.4, yet one still gets the picture: a small share does
    // not round down to none.
    EXPECT_EQ(CountPosters(5, 0.04f), 1);
    EXPECT_EQ(CountPosters(3, 1), 0);
}

TEST_F(ServerContentTest, ABadPosterListIsFetchedAgainByTheNextLevel) {
    Fake("/poster", {Picture()});
    // The first entry is good, but the level "x" in the second spoils the whole list, so no poster
    // gets a picture.
    Fake("/ads_list", {fmt::format(R"([{{"level": 7, "image_path": "{}/poster"}}, {{"level": "x"}}])", impostorUrl)});
    EXPECT_EQ(CountPosters(7, 1), 0);
    // Entries that are no object or lack a path are merely passed over, and a level written as the
    // text "7" counts as 7. All ten posters then get the picture, which shows that the failed list
    // was not kept.
    Fake("/ads_list",
         {fmt::format(R"([1, {{"level": 7}}, {{"level": "7", "image_path": "{}/poster"}}])", impostorUrl)});
    EXPECT_EQ(CountPosters(7, 1), 10);
}

TEST_F(ServerContentTest, AnEventImageArrivesOrStaysEmpty) {
    EXPECT_TRUE(HasEventImage("MissionMarisel"));
    EXPECT_FALSE(HasEventImage("Unknown"));
    // The key for news is not valid for event images, so the same request that worked above is now
    // refused.
    OnlineSettings::current->eventImageServerKey = OnlineSettings().newsServerKey;
    EXPECT_FALSE(HasEventImage("MissionMarisel"));
    ExpectError("Data Request Failed");

    Fake("/Marisel/good", {Picture()});
    // Two entries share the name A, and the later one leads to the bad picture. The result has to
    // stay empty instead of falling back on the good one.
    Fake(kEventScript, {R"({"m_state": "Success", "m_rewardImages": [
        {"m_eventName": "A", "m_image": "good"}, {"m_eventName": "A", "m_image": "bad"}]})"});
    // The first fault is a good picture with a failing status, the second a picture that is too
    // small.
    for (const Reply& fault : {Reply{Picture(), 404}, {Picture(8)}}) {
        Fake("/Marisel/bad", fault);
        EXPECT_FALSE(HasEventImage("A"));
    }
}

}  // namespace
}  // namespace kova
