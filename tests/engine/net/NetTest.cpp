/*
 * Runs web requests and bundle downloads against a real HTTP server on the loopback address, which
 * the fixture starts on a thread of its own. Requests finish while the engine steps, so the tests
 * start one and then step until it is done. Served contents are fields of the fixture that a test
 * may swap between requests, and a counter tells downloads from cache hits. The bundle tests also
 * edit files in the data folder and use Reboot to act as a later start of the program.
 */
#include <httplib.h>

#include <thread>

#include "engine/io/Files.h"
#include "engine/net/Bundle.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using ::testing::HasSubstr;
using Request = const httplib::Request&;
using Response = httplib::Response&;

// Packs a single scene into a bundle that is called forest whatever the scene, so tests tell
// versions apart by the scene.
std::string BundleWith(std::string_view scene) {
    return Bundle::Encode("forest", Pack::Encode({{scene, Pack::kScene, "data"}}));
}

bool HasScene(std::string_view scene) { return Resources::HasEntry(scene, Pack::kScene); }

class NetTest : public EngineTest {
protected:
    NetTest() {
        server.Get("/hello", [](Request, Response reply) {
            reply.set_header("Last-Modified", "Mon, 02 Mar 2026 12:00:00 GMT");
            reply.set_content("hi", "text/plain");
        });
        server.Post("/echo", [](Request request, Response reply) {
            // The field's name has a space, so the form must encode names as well as values.
            reply.set_content(request.get_param_value("a b"), "text/plain");
        });
        server.Get("/moved", [](Request, Response reply) { reply.set_redirect("/hello"); });
        server.Get("/circle", [](Request, Response reply) { reply.set_redirect("/circle"); });
        server.Get("/escape", [](Request, Response reply) { reply.set_redirect("file:///etc/passwd"); });
        server.Get("/slow", [](Request, Response) { std::this_thread::sleep_for(100ms); });
        server.Get("/stalled", [this](Request, Response reply) {
            // Promises 4 bytes, sends 1 and then holds the server's thread until the fixture is
            // torn down. The request sees neither an end nor an error from this side.
            reply.set_content_provider(4, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset == 0) return sink.write("x", 1);
                isOver.wait(false);
                return false;
            });
        });
        server.Get("/endless", [](Request, Response reply) {
            // Chunked replies state no length, so a size limit can work here only by counting what
            // has arrived.
            reply.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                return sink.write(std::string(4096, 'x').data(), 4096);
            });
        });
        server.Get("/picture", [this](Request, Response reply) { reply.set_content(servedPicture, "image/png"); });
        server.Get("/bundles/7", [this](Request, Response reply) {
            ++bundleDownloads;
            reply.set_content(servedBundle, "application/zip");
        });
        server.set_keep_alive_max_count(1);
        // The system picks a free port, so the address is known only after binding. Listening
        // blocks until the server is stopped, hence the thread, and the constructor waits until it
        // runs so that no test asks too early.
        site = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~NetTest() override {
        // The flag has to be raised before the join. A stalled handler waits on it, and the
        // listener cannot end while a handler is still at work.
        isOver = true;
        isOver.notify_all();
        server.stop();
        listener.join();
    }

    // Steps until the condition holds or 20 seconds of real time have passed. It does not report a
    // timeout itself, so the caller has to check the outcome. The short sleep gives the network
    // threads time to work.
    void StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
    }

    // Waits for a request that was just started and returns it, done or not.
    template <class Kind>
    Kind Finished(Kind request) {
        EXPECT_FALSE(request.isDone()) << "Nothing may answer inside the call";
        StepUntil([&] { return request.isDone(); });
        return request;
    }

    // The cache knows this bundle as "7", the last part of its address, which is the name that the
    // tests pass to IsCached.
    BundleRequest FetchBundle(int version) { return Finished(BundleRequest::Get(site + "/bundles/7", version)); }

    httplib::Server server;
    std::thread listener;
    std::string site;
    std::string servedBundle = BundleWith("Glade");
    std::string servedPicture;
    // Changed on the server's threads and read by the test, hence atomic. The flag below goes the
    // other way.
    std::atomic<int> bundleDownloads = 0;
    std::atomic<bool> isOver = false;
};

TEST_F(NetTest, RepliesAndFormsArriveWhole) {
    const WebRequest moved = Finished(WebRequest::Get(site + "/moved"));
    EXPECT_EQ(moved.text(), "hi");
    // Header names are found whatever their case. The next line shows that headers of the redirect
    // itself are not mixed into the final reply.
    EXPECT_EQ(moved.headers().at("LAST-MODIFIED"), "Mon, 02 Mar 2026 12:00:00 GMT");
    EXPECT_FALSE(moved.headers().contains("LOCATION"));
    // The text "hi" is no picture, so decoding gives the placeholder.
    EXPECT_EQ(moved.DecodeTexture()->width(), Texture::kPlaceholderSide);

    EXPECT_EQ(Finished(WebRequest::Post(site + "/echo", {{"x", "1"}, {"a b", "ñ &=+%"}})).text(), "ñ &=+%");
}

TEST_F(NetTest, EveryFailureEndsWithItsReason) {
    // Only the 404 keeps a status. The endless and circling replies did come from a server, but
    // they are given up before a final result and report 0 like the rest.
    const struct {
        std::string url;
        WebLimits limits;
        int status;
        const char* reason;
    } cases[] = {
        {site + "/nothing", {}, 404, "404"},
        {site + "/stalled", {.timeout = 0.2f}, 0, "Timeout"},
        {site + "/endless", {.maxSize = 100'000}, 0, "too large"},
        {site + "/circle", {}, 0, "redirects"},
        {site + "/escape", {}, 0, "protocol"},
        {"file:///etc/passwd", {}, 0, "protocol"},
        {"http://127.0.0.1:1/", {}, 0, "connect"},
        {"", {}, 0, "URL"},
    };
    for (const auto& test : cases) {
        const WebRequest request = Finished(WebRequest::Get(test.url, test.limits));
        EXPECT_THAT(request.error(), HasSubstr(test.reason)) << test.url;
        EXPECT_EQ(request.status(), test.status) << test.url;
        // A failed request hands out no text, not even the part that had arrived.
        EXPECT_EQ(request.text(), "") << test.url;
    }

    // The page exists and the server is up, so this failure comes from the switch alone.
    Network::SetReachable(false);
    EXPECT_THAT(Finished(WebRequest::Get(site + "/hello")).error(), HasSubstr("no internet"));
}

TEST_F(NetTest, AStalledDownloadShowsItsProgressAndCanBeCancelled) {
    const WebRequest request = WebRequest::Get(site + "/stalled");
    StepUntil([&] { return request.downloadProgress() > 0; });
    // One byte of the promised four has come.
    EXPECT_EQ(request.downloadProgress(), 0.25f);

    request.Cancel();
    Step();
    EXPECT_THAT(request.error(), HasSubstr("cancelled"));
}

TEST_F(NetTest, InLockStepEveryReplyTakesTheSameFrames) {
    // A reply takes exactly four frames, and progress follows the frames and not the bytes: 3 of 4
    // gives 0.75. The slow page sleeps for 100 ms and still has to be done on the same frame as
    // the others.
    Network::SetLockStep(4);
    for (const char* page : {"/hello", "/slow", "/nothing"}) {
        const WebRequest request = WebRequest::Get(site + page);
        Step(3);
        EXPECT_EQ(request.downloadProgress(), 0.75f) << page;
        EXPECT_FALSE(request.isDone()) << page;
        Step();
        EXPECT_TRUE(request.isDone()) << page;
    }
}

/// Large enough to be read on a thread, and noisy, so that no encoder makes it small.
Bitmap Noise() {
    Bitmap noise = Bitmap::Filled(700, 500);
    // The fixed start value makes the same picture on each run.
    std::uint32_t state = 7;
    for (Color32& pixel : noise.pixels) {
        state = state * 1664525 + 1013904223;
        // Takes the upper bytes of the state, since the low bits of such a generator repeat after
        // short cycles.
        pixel = {std::uint8_t(state >> 24), std::uint8_t(state >> 16), 9, 255};
    }
    return noise;
}

TEST_F(NetTest, APictureIsDoneOnceItIsDecoded) {
    const Bitmap noise = Noise();
    servedPicture = noise.EncodePng();
    const WebRequest picture = Finished(WebRequest::GetPicture(site + "/picture"));
    EXPECT_TRUE(picture.isOk());
    EXPECT_EQ(picture.DecodeTexture()->bitmap().pixels, noise.pixels);
    // Decoding twice gives the same texture, not a second one.
    EXPECT_EQ(picture.DecodeTexture(), picture.DecodeTexture());

    // Cut off, as a hostile server may send it: the placeholder, and one warning that names it.
    servedPicture = servedPicture.substr(0, 100'000);
    EXPECT_EQ(Finished(WebRequest::GetPicture(site + "/picture")).DecodeTexture()->width(), Texture::kPlaceholderSide);
    EXPECT_EQ(CountLogged("Cannot read the picture from " + site + "/picture: the file is cut off."), 1);

    // What fails on the way is not decoded at all.
    EXPECT_THAT(Finished(WebRequest::GetPicture(site + "/nothing")).error(), HasSubstr("404"));
    // The count is still 1 from the picture before, so the missing page added no warning.
    EXPECT_EQ(CountLogged("Cannot read"), 1);

    // Runs that must repeat read it at once, so that it is done on the same frame every time.
    servedPicture = noise.EncodePng();
    Network::SetLockStep(2);
    const WebRequest steady = WebRequest::GetPicture(site + "/picture");
    Step(2);
    EXPECT_TRUE(steady.isDone());
}

TEST_F(NetTest, EachVersionOfABundleIsDownloadedOnce) {
    const Asset<Bundle> bundle = FetchBundle(1).Mount();
    EXPECT_EQ(bundle->name(), "forest");
    EXPECT_TRUE(HasScene("Glade"));
    bundle->Unload();
    EXPECT_FALSE(HasScene("Glade"));

    Reboot();
    EXPECT_TRUE(Bundle::IsCached("7", 1));
    EXPECT_FALSE(Bundle::IsCached("7", 2));
    // A bare name without an address is enough here, as the cache can answer it. The count of 1
    // below confirms that nothing was downloaded again.
    Finished(BundleRequest::Get("7", 1)).Mount();
    EXPECT_TRUE(HasScene("Glade"));
    EXPECT_EQ(bundleDownloads, 1);

    servedBundle = BundleWith("Brook");
    FetchBundle(2).Mount();
    EXPECT_TRUE(HasScene("Brook"));
}

TEST_F(NetTest, ABadBundleIsRefusedAndNotCached) {
    const std::string good = servedBundle;
    std::string scratched = good;
    // The name has 12 characters, so this flips one bit four bytes past its end and leaves the
    // size as it was.
    scratched[good.find("content.pack") + 16] ^= 0x20;
    // "name" and "../x" are equally long, so the offsets inside the archive still fit and the
    // refusal is about the name.
    const std::pair<std::string, const char*> cases[] = {
        {"", "damaged"},
        {good.substr(0, good.size() / 2), "damaged"},
        {scratched, "damaged"},
        {ReplaceAll(good, "name", "../x"), "'../x'"},
        {Bundle::Encode(std::string(100'000, 'x'), ""), "too large"},
        {Bundle::Encode("forest", "no pack"), "pack"},
    };
    for (const auto& [bytes, reason] : cases) {
        servedBundle = bytes;
        const BundleRequest request = FetchBundle(1);
        EXPECT_THAT(request.error(), HasSubstr(reason));
        EXPECT_EQ(request.failure(), BundleFailure::Damaged);
        EXPECT_FALSE(request.Mount());
        EXPECT_FALSE(Bundle::IsCached("7", 1));
    }
    // No server answers here, which must be told apart from a bundle that arrived broken.
    EXPECT_EQ(Finished(BundleRequest::Get("http://127.0.0.1:1/bundles/7", 1)).failure(), BundleFailure::Unreachable);
}

TEST_F(NetTest, ABundleLoadsWhenTheCacheCannotKeepIt) {
    const std::filesystem::path shipped = Files::dataFolder() / "shipped";
    std::filesystem::create_directory(shipped);
    Resources::SetShippedFolder(shipped);
    Files::Write(shipped / "3", servedBundle);
    const auto fetchShipped = [&] { return Finished(BundleRequest::Get("file://" + shipped.string() + "/3", 1)); };

    // A full disk, and a cache folder that cannot be made.
    Files::SimulateWriteFailure(ENOSPC);
    EXPECT_TRUE(fetchShipped().Mount());
    EXPECT_TRUE(FetchBundle(1).Mount());
    Files::SimulateWriteFailure(0);
    std::filesystem::remove_all(Files::dataFolder() / "BundleCache");
    // A plain file now takes the cache folder's path.
    Files::Write(Files::dataFolder() / "BundleCache", "in the way");
    EXPECT_TRUE(fetchShipped().Mount());
    EXPECT_TRUE(FetchBundle(2).Mount());

    EXPECT_FALSE(Bundle::IsCached("3", 1));
    EXPECT_FALSE(Bundle::IsCached("7", 1));
    EXPECT_TRUE(WasLogged("without keeping a copy"));
}

TEST_F(NetTest, ADamagedCopyInTheCacheIsDownloadedAgain) {
    FetchBundle(1);
    for (const auto& file : std::filesystem::directory_iterator(Files::dataFolder() / "BundleCache")) {
        // Cuts each cached file to 20 bytes, so no intact copy is left and the second fetch has to
        // reach the server.
        std::filesystem::resize_file(file, 20);
    }
    EXPECT_TRUE(FetchBundle(1).Mount());
    EXPECT_EQ(bundleDownloads, 2);
}

TEST_F(NetTest, ALaterStartOpensTheKeptPackWithoutUnzipping) {
    FetchBundle(1);
    const std::filesystem::path kept = Files::dataFolder() / "BundleCache/bundle-7@1.pack";
    ASSERT_TRUE(std::filesystem::exists(kept));
    // A pack of the same size with another scene: only a start that opens the kept pack, rather than unzipping the
    // bundle file, finds it.
    const std::string other = Pack::Encode({{"Gloom", Pack::kScene, "data"}});
    // Holds because Glade and Gloom have the same number of letters. With another size the kept
    // pack could be turned down for its length, and the test would show nothing.
    ASSERT_EQ(other.size(), std::filesystem::file_size(kept));
    Files::Write(kept, other);

    Reboot();
    const Asset<Bundle> bundle = Finished(BundleRequest::Get("7", 1)).Mount();
    // The bundle's name does not come from the swapped pack, which holds just the scene.
    EXPECT_EQ(bundle->name(), "forest");
    EXPECT_TRUE(HasScene("Gloom"));
    EXPECT_FALSE(HasScene("Glade"));
}

TEST_F(NetTest, AKeptPackThatIsDamagedOrCutShortIsUnzippedAgain) {
    FetchBundle(1);
    const std::filesystem::path kept = Files::dataFolder() / "BundleCache/bundle-7@1.pack";
    const std::string good = Files::Read(kept).value();
    std::string scratched = good;
    scratched[0] ^= 0x20;
    // Half the pack, one flipped bit, one byte too many and nothing at all: a check of the size
    // alone would miss the second.
    for (const std::string& bad : {good.substr(0, good.size() / 2), scratched, good + "x", std::string()}) {
        Files::Write(kept, bad);
        Reboot();
        EXPECT_TRUE(Finished(BundleRequest::Get("7", 1)).Mount());
        EXPECT_TRUE(HasScene("Glade"));
        // The kept pack is also written anew. As the count below stays at 1, it was rebuilt from
        // the cached bundle and not from the server.
        EXPECT_EQ(Files::Read(kept), good);
    }
    EXPECT_TRUE(WasLogged("Dropped bundle-7@1.pack"));
    EXPECT_EQ(bundleDownloads, 1);
}

TEST_F(NetTest, MountingAFolderKeepsEachPackAndUnzipsARebuiltBundleAgain) {
    const std::filesystem::path folder = Files::dataFolder() / "bundles";
    std::filesystem::create_directory(folder);
    Files::Write(folder / "forest", servedBundle);
    Bundle::MountAll(folder);
    EXPECT_TRUE(HasScene("Glade"));
    // One bundle was mounted, so the first entry is its pack.
    const auto kept = std::filesystem::directory_iterator(Files::dataFolder() / "BundleCache/mounted")->path();

    Reboot();
    // The bundle file is unchanged, so finding Gloom shows that the kept pack was used.
    Files::Write(kept, Pack::Encode({{"Gloom", Pack::kScene, "data"}}));
    Bundle::MountAll(folder);
    EXPECT_TRUE(HasScene("Gloom"));

    Reboot();
    // Now the bundle file itself differs, and the pack kept for the old one must not be used.
    Files::Write(folder / "forest", BundleWith("Brook"));
    Bundle::MountAll(folder);
    EXPECT_TRUE(HasScene("Brook"));
    EXPECT_FALSE(HasScene("Gloom"));
}

TEST_F(NetTest, OnlyShippedFilesLoadWithoutHttp) {
    const std::filesystem::path shipped = Files::dataFolder() / "shipped";
    std::filesystem::create_directory(shipped);
    Resources::SetShippedFolder(shipped);
    Files::Write(shipped / "3", servedBundle);
    // Lies beside the shipped folder, not in it. The last address begins with the shipped folder's
    // path but climbs out through "..", so comparing the beginning of the path would not be
    // enough.
    Files::Write(Files::dataFolder() / "4", servedBundle);

    EXPECT_TRUE(Finished(BundleRequest::Get("file://" + shipped.string() + "/3", 1)).Mount());
    EXPECT_TRUE(Bundle::IsCached("3", 1));
    EXPECT_THAT(Finished(BundleRequest::Get("file://" + shipped.string() + "/../4", 1)).error(),
                HasSubstr("not among the shipped"));
}

}  // namespace
}  // namespace kova
