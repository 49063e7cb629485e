/*
 * Tests web requests and the texture downloader against a small HTTP server in the same process.
 * The server runs on its own thread, counts the requests and answers the root path with whatever
 * reply holds at that moment. Download starts one transfer and runs frames until its callback
 * reports, so a test can compare the result with the request count to see whether a picture came
 * from the network. Width tells one test picture from another.
 */
#include <httplib.h>
#include <thread>

#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/framework/web/TextureDownloader.h"
#include "game/framework/web/WebRequestHandler.h"
#include "game/framework/web/WebUtility.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string PictureOfWidth(int width) { return Bitmap::Filled(width, 2).EncodePng(); }

class WebTest : public EngineTest {
protected:
    WebTest() {
        // This runs on the server's thread, which is why requests is atomic. The reply is a plain
        // string, so change it only while no request is under way.
        server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.set_header("Last-Modified", "Mon, 02 Mar 2026 12:30:05 GMT");
            response.set_content(reply, "application/octet-stream");
        });
        server.set_keep_alive_max_count(1);
        // The port is picked by the system and bound before the thread starts, so url is already
        // right when the server begins to listen.
        url = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        Network::SetLockStep(1);
    }

    ~WebTest() override {
        // The thread sits inside listen_after_bind until the server stops, so joining it first
        // would wait for ever.
        server.stop();
        listener.join();
    }

    /// Gives the error, or "ok".
    std::string Download(const Ref<Renderer>& target, const std::string& name, const std::string& folder = "Posters") {
        // An empty outcome means that the callback has not run. The callback writes to this local
        // variable, which is why the method waits for it before returning.
        std::string outcome;
        downloader->StartDownloadTexture(target, {url, folder, name + ".png", name},
                                         [&](const auto& error) { outcome = error.value_or("ok"); });
        EXPECT_TRUE(RunUntil([&] { return !outcome.empty(); }));
        return outcome;
    }

    httplib::Server server;
    std::thread listener;
    std::string url;
    std::string reply = PictureOfWidth(4);
    std::atomic<int> requests = 0;
    Ref<TextureDownloader> downloader = Place<TextureDownloader>();
    Ref<Renderer> screen = Place<MeshRenderer>();
};

TEST(WebResponseTest, OpensOnlyWholeEnvelopes) {
    // Besides true and false, a number or the word FALSE passes as success, but null and yes do
    // not. A null data field counts as present, while a missing one spoils the whole envelope.
    // Data is written out again as compact JSON, so the space in {"a": 2} is gone.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {R"({"success": true, "data": "hi"})", true, R"("hi")"},
        {R"({"success": 1, "data": {"a": 2}})", true, R"({"a":2})"},
        {R"({"success": "FALSE", "data": null})", false, "null"},
        {R"({"success": null, "data": 1})", false, "Invalid data"},
        {R"({"success": "yes", "data": 1})", false, "Invalid data"},
        {R"({"success": true})", false, "Invalid data"},
        {"", false, "Invalid data"},
    };
    for (const auto& [text, success, data] : cases) {
        const WebResponse response = WebResponse::Parse(text, false);
        EXPECT_EQ(response.success, success) << text;
        EXPECT_EQ(response.data, data) << text;
    }
    EXPECT_EQ(WebResponse::Parse("plain", true).data, "plain");
}

TEST_F(WebTest, OneRequestRunsAtATimeAndAHandlerMayRetry) {
    reply = R"({"success": false, "data": 7})";
    WebRequestHandler handler(url);
    std::vector<std::string> heard;
    handler.RequestFailedEvent.Subscribe([&](const std::string& data) { heard.push_back("event " + data); });
    // The retry passes no handler of its own, so it happens once and does not repeat itself
    // without end.
    const auto retry = [&](const std::string& data) {
        heard.push_back("handler " + data);
        downloader->Start(handler.Start());
    };

    downloader->Start(handler.Start({}, {}, retry));
    // The first request is still running, so this one is dropped; the two requests counted are the
    // first and its retry. The handler is called before the event, which gives handler, event, and
    // then the event of the retry.
    downloader->Start(handler.Start({}, {}, retry));
    Step(10);
    EXPECT_EQ(requests, 2);

    downloader->Start(handler.Start());
    // Stopped before its reply is handled, the third request adds nothing to heard.
    handler.Stop();
    Step(10);
    EXPECT_THAT(heard, ElementsAre("handler 7", "event 7", "event 7"));
}

TEST_F(WebTest, ProbesTheConnectionAndReadsAReplysDate) {
    std::vector<bool> answers;
    // The server knows just the root path, so the second address gets an error status and counts
    // as offline, although the machine answers.
    for (const std::string& address : {url, url + "missing"}) {
        downloader->Start(
            WebUtility::CheckInternetConnection([&](bool isOnline) { answers.push_back(isOnline); }, address));
        Step(5);
    }
    EXPECT_THAT(answers, ElementsAre(true, false));

    const WebRequest request = WebRequest::Get(url);
    Step(5);
    EXPECT_EQ(DownloadExtensions::GetLastModifiedDateTime(request), DateTime::From(2026, 3, 2, 12, 30, 5));
    EXPECT_EQ(DownloadHelper::EscapeURL("a b+c"), "a%20b%2Bc");
}

TEST_F(WebTest, APictureIsFetchedOnceAndThenComesFromMemoryOrDisk) {
    // With room for one picture, the first a and the b are fetched, which makes 2 requests. The
    // second a comes from memory. Fetching b pushes a out, so the last a comes from disk.
    downloader->cacheSize = 1;
    for (const char* name : {"a", "a", "b", "a"}) EXPECT_EQ(Download(screen, name), "ok");
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(screen->material()->texture->name(), "a");

    // Picture c was never saved, so without a network it fails and the screen keeps showing a.
    Network::SetReachable(false);
    EXPECT_THAT(Download(screen, "c"), HasSubstr("Posters/c.png does not exist."));
    ExpectError("does not exist");
    EXPECT_EQ(screen->material()->texture->name(), "a");
}

TEST_F(WebTest, AReplyThatIsNoPictureLeavesTheGoodCopyInUse) {
    Download(screen, "a");
    // A new downloader has nothing in memory and asks the server again. The bad reply must neither
    // replace the file on disk nor reach the screen, so the saved picture, 4 pixels wide, is used.
    downloader = Place<TextureDownloader>();
    reply = "<html>Please log in</html>";
    EXPECT_EQ(Download(screen, "a"), "ok");
    ExpectError("not an image");
    EXPECT_EQ(screen->material()->texture->width(), 4);
    EXPECT_EQ(Files::Read(Files::dataFolder() / "Posters/a.png"), PictureOfWidth(4));
}

TEST_F(WebTest, APictureThatCannotBeSavedIsStillShown) {
    // A file with the name of the folder makes saving fail. The outcome is still ok, and the
    // failure is only logged.
    Files::Write(Files::dataFolder() / "Blocked", "a file in the folder's place");
    EXPECT_EQ(Download(screen, "a", "Blocked"), "ok");
    ExpectError(url);
}

TEST_F(WebTest, DestroysOnlyItsOwnTexturesThatNobodyShows) {
    downloader->cacheSize = 1;
    const auto authored = screen->material()->texture = MakeAsset<Texture>(2, 2);
    const Ref<Renderer> other = Place<MeshRenderer>();
    Download(screen, "a");
    Download(other, "a");
    // Holding an Asset does not keep the texture alive: it turns false on destruction, which the
    // checks below rely on.
    const Asset<Texture> shared = screen->material()->texture;

    // Now b takes the single place in memory, but a survives because the other renderer still
    // shows it. When that one changes too, a is destroyed. The authored texture stays although no
    // renderer shows it, as it did not come from the downloader.
    Download(screen, "b");
    EXPECT_TRUE(authored && shared);
    Download(other, "b");
    EXPECT_FALSE(shared);
}

TEST_F(WebTest, OfTwoSizesForOnePictureTheLaterCounts) {
    const auto list = MakeAsset<TextAsset>();
    list->text =
        "<ArrayOfTextureMetadata><TextureMetadata><name>Poster</name><width>1</width></TextureMetadata>"
        "<TextureMetadata><name>Poster</name><width>64</width></TextureMetadata></ArrayOfTextureMetadata>";
    Resources::Add("Sizes", list);
    // Entries are keyed by name, so the width of 64 replaces the earlier 1. A missing list gives
    // an empty map.
    EXPECT_EQ(TextureMetadata::LoadTextureMetadataset("Sizes").at("Poster").width, 64);
    EXPECT_TRUE(TextureMetadata::LoadTextureMetadataset("NoSizes").empty());
}

}  // namespace
}  // namespace kova
