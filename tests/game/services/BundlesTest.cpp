/*
 * Starts the game again and again against a local server and checks which level bundles are
 * offered, downloaded, kept or refused. A start reads the dataset of bundles and versions,
 * compares it with the cache and either shows the download panel or goes on to the splash screen.
 * Publish changes what the server offers, and Fake puts a chosen reply, often a broken one, at one
 * address. Level 1 is playable from the first start, while level 7 needs the bundle named far, so
 * StateOf on these two tells most results.
 */
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/platform/Links.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/settings/PrefsAccess.h"
#include "game/services/OnlineTest.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/services/bundles/GameBundleManager.h"
#include "game/ui/hud/ProgressMeter.h"

namespace kova {
namespace {

using State = AssetBundleDownloadPanelController::State;
using enum LevelSceneLoadState;
using enum OnlineTest::Reply::Delivery;

TEST(GameBundleUtilityTest, ComparesVersionsAndWritesSizes) {
    // Parts are compared as numbers, so 10 is above 9, and missing parts count as 0. A part that
    // is no number is dropped and not read as 0: 1.x.3 equals 1.3, where 1.0.3 would be lower.
    const std::tuple<const char*, const char*, int> versions[] = {{"1.2", "1.2.0", 0}, {"1.10", "1.9", 1},
                                                                  {"1.9", "1.10", -1}, {"2", "1.9.9", 1},
                                                                  {"1.x.3", "1.3", 0}, {"", "0", 0}};
    for (const auto& [a, b, order] : versions)
        EXPECT_EQ(GameBundleUtility::CompareVersion(a, b), order) << a << " " << b;

    // Units step by 1024, and a whole result has no decimal: 1536 / 1024 gives 1.5 and 5242880
    // gives 5. The lowest 64-bit value has no positive counterpart, so its size cannot be found by
    // just changing the sign; it is -8 times 2 to the 60th.
    const std::pair<std::int64_t, const char*> sizes[] = {{0, "0B"},          {1023, "1023B"},  {1536, "1.5KB"},
                                                          {1280, "1.2KB"},    {5242880, "5MB"}, {-2048, "-2KB"},
                                                          {INT64_MIN, "-8EB"}};
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(GameBundleUtility::BytesToString(bytes), text);
}

class BundlesTest : public OnlineTest {
public:
    static State state() { return AssetBundleDownloadPanelController::instance()->currentState(); }
    static LevelSceneLoadState StateOf(int level) {
        return GameBundleManager::GetLevelSceneLoadState(level, LevelSceneType::StoryMission);
    }

    /// The first start makes none.
    void StartUpToTheOffer() {
        StartUp();
        StartUp();
    }

    void Download() {
        Tap("Accept");
        Settle();
    }

    void StartUpOffline() {
        // Nothing is expected to answer on this port, so the start finds no server and the
        // question is declined. The address is not put back, so a test that needs the server
        // afterwards has to set it again.
        host = "http://127.0.0.1:1";
        StartUp();
        Tap("ButtonNo");
        ASSERT_TRUE(Reaches("Splash"));
    }

    // The reply holds the file as it is at this call, so Publish has to come first.
    void FakeTheDataset() { Fake(kDataset, {*Files::Read(serverFolder / "dataset.json")}); }
};

TEST_F(BundlesTest, TheFirstStartOffersNothingTheSecondDownloadsAndThenItPlaysOffline) {
    StartUp();
    ASSERT_TRUE(Reaches("Splash"));
    EXPECT_EQ(StateOf(1), BundleLoaded);
    EXPECT_EQ(StateOf(7), BundleNotLoaded);
    EXPECT_FALSE(Scenes::Exists(kFarScene));

    StartUp();
    EXPECT_TRUE(IsShown("(512KB)"));
    Tap("Accept");
    const Ref<ProgressMeter> meter = Scenes::Find<ProgressMeter>();
    // Seeing a value strictly between 0 and 1 proves that the meter moves during the download and
    // does not jump at its end.
    EXPECT_TRUE(RunUntil([&] { return meter->progress() > 0 && meter->progress() < 1; }));
    Settle();
    ASSERT_EQ(state(), State::DownloadCompleted);
    Tap("Done");
    ASSERT_TRUE(Reaches("Splash"));

    // With no server to ask, level 7 can only come from what the download left in the cache.
    StartUpOffline();
    EXPECT_EQ(StateOf(7), BundleLoaded);
    LoadScene(kFarScene);
    EXPECT_EQ(Scenes::current(), kFarScene);
}

TEST_F(BundlesTest, AFullDiskStillPlaysTheShippedLevelsAndANewDownload) {
    StartUp();
    ASSERT_TRUE(Reaches("Splash"));
    Restart();
    // Restarting and loading the scene are done apart here, so that the fault and the emptied
    // cache fall between them. With the folder gone and no way to write it anew, nothing kept by
    // the first start can help.
    Files::SimulateWriteFailure(ENOSPC);
    std::filesystem::remove_all(settings.dataFolder / "BundleCache");
    LoadScene("Preloading");
    RunFor(2s);
    EXPECT_EQ(StateOf(1), BundleLoaded);
    EXPECT_FALSE(IsShown("This level has to be downloaded first"));

    Download();
    ASSERT_EQ(state(), State::DownloadCompleted);
    EXPECT_EQ(StateOf(7), BundleLoaded);
    // The new bundle plays in this run although it could not be saved.
    EXPECT_TRUE(WasLogged("without keeping a copy"));
}

TEST_F(BundlesTest, OnlyANewerVersionIsOfferedAgain) {
    Publish(3);
    StartUpToTheOffer();
    Download();

    // Neither the version already held nor a lower one brings up the panel: the start goes
    // straight on to the splash screen.
    for (const int version : {3, 2}) {
        Publish(version);
        StartUp();
        EXPECT_TRUE(Reaches("Splash")) << version;
    }
    Publish(4);
    StartUp();
    Download();
    EXPECT_EQ(GameBundleManager::GetCachedBundleInfo("far")->version, 4);
}

TEST_F(BundlesTest, ABundleTooOldForThisAppStaysUnloadedUntilTheServerHasAGoodOne) {
    StartUpToTheOffer();
    Download();

    // Raises the bar above the cached version 1, so a bundle that was good before is now refused.
    // Publishing version 2 just meets it.
    oldestUsableFarVersion = 2;
    StartUp();
    ASSERT_TRUE(Reaches("Splash"));
    EXPECT_TRUE(WasLogged("Cached bundle outdated: far, 1"));
    EXPECT_EQ(StateOf(7), BundleOutdated);
    EXPECT_FALSE(Scenes::Exists(kFarScene));

    Publish(2);
    StartUp();
    Download();
    EXPECT_EQ(StateOf(7), BundleLoaded);
    // A bundle that asks for a newer app than this one is not downloaded, however high its own
    // version.
    EXPECT_FALSE((GameBundleInfo{.id = 2, .name = "far", .version = 9, .min_app_version = "99"}.shouldDownload()));
}

TEST_F(BundlesTest, ANewerAppIsOfferedBeforeTheBundles) {
    // This start offers nothing by itself, so the question answered below comes from the second
    // one.
    StartUp();
    Publish(1, "1.1");
    StartUp();
    std::string opened;
    Links::OpenedEvent().Subscribe([&](const std::string& url) { opened = url; });
    Tap("ButtonYes");
    Settle();
    EXPECT_EQ(opened, "market://details?id=org.kova.game");

    Tap("Later");
    ASSERT_TRUE(Reaches("Splash"));
    EXPECT_EQ(StateOf(7), BundleNotLoaded);
}

TEST_F(BundlesTest, ABadDatasetAsksToRetryAndClosingTheBoxPlaysOn) {
    // In order: a server error, text that is not JSON, JSON without content, a list of the wrong
    // type, an entry with an id of the wrong type, and a reply that breaks off.
    const Reply faults[] = {{.status = 500},
                            {"<html>"},
                            {"null"},
                            {R"({"bundleInfoList": 7})"},
                            {R"({"bundleInfoList": [{"id": "../../x"}]})"},
                            {"{  }", 200, CutShort}};
    // A first failure brings up the box, so the loop can begin with a retry. Each fault has to be
    // in place before the tap that asks again.
    Fake(kDataset, faults[0]);
    StartUp();
    for (const Reply& fault : faults) {
        Fake(kDataset, fault);
        Tap("ButtonYes");
        Settle();
        ASSERT_TRUE(IsShown("not answering")) << fault.body;
    }
    Tap("Close");
    ASSERT_TRUE(Reaches("Splash"));
    EXPECT_EQ(StateOf(1), BundleLoaded);
    EXPECT_FALSE(PrefsAccess::Get<bool>("ShouldCheckBundleUpdates"));
}

TEST_F(BundlesTest, AServerThatFallsSilentAsksToRetryAndMayThenAnswer) {
    Fake(kDataset, {"{  }", 200, Stalled});
    Restart();
    // Short enough for the silent server to be given up on within the 2 s below.
    OnlineSettings::current->datasetTimeout = 0.2f;
    LoadScene("Preloading");
    RunFor(2s);
    ASSERT_TRUE(IsShown("not answering"));

    *OnlineSettings::current = {.gameServer = server->url()};
    // The settings just replaced bring back the default timeout along with the test server's
    // address, so this retry can be answered.
    Tap("ButtonYes");
    ASSERT_TRUE(Reaches("Splash"));
    EXPECT_TRUE(GameBundleManager::HasDownloadableBundleInfo());
}

TEST_F(BundlesTest, AnUnreadableDatasetFailsAndLeavesTheOneHeld) {
    StartManagers();
    const Ref<GameBundleManager> manager = GameBundleManager::instance();
    std::string heard;
    manager->GameBundleDatasetDownloadCompletedEvent.Subscribe([&] { heard += "completed"; });
    manager->GameBundleDatasetDownloadFailedEvent.Subscribe([&] { heard += "failed"; });
    Fake(kDataset, {"{"});
    manager->Start(manager->DownloadGameBundleDataset());
    Settle();

    // The exact match also rules out a completed event and a second failure.
    EXPECT_EQ(heard, "failed");
    // The managers' start had already fetched a good dataset, and the broken one does not replace
    // it.
    EXPECT_TRUE(GameBundleManager::HasDownloadableBundleInfo());
}

TEST_F(BundlesTest, AFailedUpdateCanBeRetriedAndTheOldBundlePlaysAfterARestart) {
    StartUpToTheOffer();
    Download();
    Publish(2);
    FakeTheDataset();
    StartUp();
    // The loop opens with Retry, so this attempt has to end in a failure.
    Download();

    const std::string good = *Files::Read(serverFolder / "bundles/2");
    // A bundle that came broken is not blamed on the connection.
    const std::pair<Reply, const char*> faults[] = {{{good, 503}, "DownloadFailed"},
                                                    {{good, 200, CutShort}, "DownloadFailed"},
                                                    {{good.substr(0, good.size() - 9)}, "DownloadDamaged"},
                                                    {{""}, "DownloadDamaged"}};
    for (const auto& [fault, message] : faults) {
        Fake(kFarBundle, fault);
        Tap("Retry");
        EXPECT_EQ(state(), State::Downloading);
        Settle();
        ASSERT_EQ(state(), State::DownloadFailed);
        EXPECT_TRUE(IsShown(LocalizationManager::Localize(message))) << message;
    }
    // After the failed update the old bundle is not used in the same run. It is still in the
    // cache, though, and the restart below plays version 1.
    EXPECT_EQ(StateOf(7), BundleNotLoaded);

    StartUpOffline();
    EXPECT_EQ(StateOf(7), BundleLoaded);
    EXPECT_EQ(GameBundleManager::GetCachedBundleInfo("far")->version, 1);
}

TEST_F(BundlesTest, AStalledDownloadCanBeCancelled) {
    FakeTheDataset();
    Fake(kFarBundle, {std::string(1000, 'x'), 200, Stalled});
    StartUpToTheOffer();
    Network::SetLockStep(0);
    Tap("Accept");
    // The stalled reply holds progress at exactly one half, which gives a steady moment to cancel
    // in.
    ASSERT_TRUE(RunUntil([] { return GameBundleManager::instance()->currentDownloadProgress() == 0.5f; }, 100'000s));

    Tap("Cancel");
    EXPECT_EQ(state(), State::DownloadCancelled);
    ASSERT_TRUE(Reaches("Splash"));
    EXPECT_EQ(GameBundleManager::instance()->currentDownloadProgress(), 0);
    // What had arrived by then is not kept as a bundle.
    EXPECT_FALSE(GameBundleManager::IsCached("far"));
}

TEST_F(BundlesTest, NoAddressLeadsOutOfTheCacheOrTheShippedFiles) {
    StartManagers();
    const std::string bundle = *Files::Read(serverFolder / "bundles/2");
    Fake("/x/../../escaped", {bundle});
    // The file is a good bundle, so its scene staying unknown shows that a file address is not
    // accepted as a source.
    GameBundleManager::instance()->StartDownloadBundle("file://" + (serverFolder / "bundles/2").string(), 1);
    Settle();
    EXPECT_FALSE(Scenes::Exists(kFarScene));

    // Here %2F is an encoded slash, so once decoded the address climbs out of its folder.
    GameBundleManager::instance()->StartDownloadBundle(impostorUrl + "/x/..%2F..%2Fescaped", 1);
    Settle();
    // The download itself has to succeed, or the search below would pass for want of a file. A
    // name taken from the address must then lie directly in BundleCache.
    ASSERT_TRUE(Scenes::Exists(kFarScene));
    for (const auto& file : std::filesystem::recursive_directory_iterator(settings.dataFolder)) {
        if (file.path().string().find("escaped") != std::string::npos)
            EXPECT_EQ(file.path().parent_path().filename(), "BundleCache");
    }
}

TEST_F(BundlesTest, ARebuiltGameDropsTheCacheThatTheLastBuildFilled) {
    Restart();
    Bundle::DropCacheOfOtherBuilds();
    StartUp();
    // The fingerprint is the same as at the first call, so what the start has cached in between
    // stays.
    Bundle::DropCacheOfOtherBuilds();
    EXPECT_TRUE(GameBundleManager::IsCached("near"));

    // Changes the text of the loaded resource in memory, which is enough to pass for another
    // build.
    Resources::Load<TextAsset>(Bundle::kFingerprintResource)->text += "changed";
    Bundle::DropCacheOfOtherBuilds();
    EXPECT_FALSE(GameBundleManager::IsCached("near"));
}

}  // namespace
}  // namespace kova
