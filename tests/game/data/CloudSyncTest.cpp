/*
 * Tests cloud sync against a fake service with a single slot, where the copy with the longer play
 * time must win in both directions. SaveLocally writes a local save and lets a push finish,
 * PutInCloud fills the slot directly, and Sync plays the scene that settles which copy to keep.
 * The fake answers a frame late, so frames must run before a result can be read. The currency
 * serves only as a mark to tell the copies apart.
 */
#include "engine/io/Files.h"
#include "engine/ui/Control.h"
#include "game/data/SaveFixture.h"
#include "game/data/cloud/CloudSyncPanelController.h"
#include "game/data/cloud/GameDataCloudSyncManager.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/settings/GameSettings.h"
#include "game/framework/views/LoadingViewController.h"

namespace kova {
namespace {

/// One slot, which answers a frame later.
struct FakeCloud : CloudSaveService {
    bool isAuthenticated() const override { return isSignedIn; }
    void SignOut() override { isSignedIn = false; }

    void Authenticate(std::function<void(bool)> done) override {
        // Whether the sign-in succeeds is read when the answer is due, and the same expression
        // both stores it and passes it on.
        clock->CallLater(0, [this, done] { done(isSignedIn = canSignIn); });
    }
    void Open(const std::string& name, std::function<void(SavedGameStatus, Metadata)> done) override {
        // Handed out as open, which Commit checks.
        const auto metadata = std::make_shared<SavedGameMetadata>(name, true, slot.playedTime);
        clock->CallLater(0, [this, done, metadata] { done(openStatus, metadata); });
    }
    void Read(const Metadata&, std::function<void(SavedGameStatus, const Bytes&)> done) override {
        // Reading itself always succeeds. A damaged copy is played by putting bad bytes in the
        // slot.
        clock->CallLater(0, [this, done] { done(SavedGameStatus::Success, slot.bytes); });
    }
    void Commit(const Metadata& metadata, SavedGameUpdate update, std::function<void(SavedGameStatus)> done) override {
        // Closes the metadata as it checks it, so a second commit with the same one, without a new
        // Open, fails the test.
        EXPECT_TRUE(std::exchange(metadata->isOpen, false));
        slot = std::move(update);
        clock->CallLater(0, [done] { done(SavedGameStatus::Success); });
    }

    // CallLater needs a living component. The base fixture must therefore have set up the
    // GameDataManager before this fake is made.
    Ref<Component> clock = GameDataManager::instance();
    bool isSignedIn = false;
    bool canSignIn = true;
    SavedGameStatus openStatus = SavedGameStatus::Success;
    SavedGameUpdate slot;
};

class CloudSyncTest : public SaveFixture {
public:
    CloudSyncTest() {
        Place<GameDataCloudSyncManager>();
        // An empty scene is enough, as the tests only look at whether the game went there.
        Scenes::Define("LevelSelection", [] {});
        Step(2);
    }

    static void TurnSyncOn() { GameSettingsManager::Set(GameSettings::Field::EnableCloudSync, true); }

    // Opening and committing each answer a frame later, so the five steps leave room for a push to
    // finish.
    void SaveLocally(int currency, float playTime) {
        save().SetCurrency(currency);
        save().SetTotalPlayTime(playTime);
        GameDataManager::Save();
        Step(5);
    }

    // Fills a separate GameData, so the local save isn't touched. The play time goes in twice, in
    // the data and beside it, and the two must agree as they would after a real push.
    void PutInCloud(int currency, float playTime) {
        GameData copy;
        copy.SetCurrency(currency);
        copy.SetTotalPlayTime(playTime);
        cloud->slot = {*DataSerializer::SerializeBinaryData(copy), TimeSpan::FromSeconds(playTime)};
    }

    // Only for a slot that holds a readable save, since the result is used without a check.
    int CurrencyInCloud() { return DataSerializer::DeserializeBinaryData<GameData>(cloud->slot.bytes)->currency(); }

    /// Runs the sync scene, and says whether it went on to the menu by itself.
    bool Sync() {
        EnterScene("CloudSync", [&] {
            view = Place<LoadingViewController>();
            panel = Place<CloudSyncPanelController>({}, [&](auto& it) { it.loadingViewController = view; });
        });
        return RunUntil([] { return Scenes::current() == "LevelSelection"; }, 3s);
    }

    // Member initialisers run before the constructor's body, so the fake is already installed when
    // the sync manager is placed.
    FakeCloud* cloud = &CloudSaveService::Install<FakeCloud>();
    Ref<LoadingViewController> view;
    Ref<CloudSyncPanelController> panel;
};

TEST_F(CloudSyncTest, SavesArePushedWhenAskedForButNeverOverALongerGame) {
    SaveLocally(1, 100);
    EXPECT_TRUE(cloud->slot.bytes.empty());

    TurnSyncOn();
    SaveLocally(2, 200);
    SaveLocally(3, 300);
    EXPECT_EQ(CurrencyInCloud(), 3);
    EXPECT_EQ(AsText(cloud->slot.bytes), Files::Read(GameDataManager::GameDataFilePath()));

    // The cloud now has 800 seconds against the 500 of the next save, so the push must be refused
    // and the slot keep its 8.
    PutInCloud(8, 800);
    SaveLocally(5, 500);
    EXPECT_EQ(CurrencyInCloud(), 8);
    EXPECT_TRUE(WasLogged("Cloud game data saved: False"));
}

TEST_F(CloudSyncTest, ASaveThatTheDiskRefusesStillReachesTheCloud) {
    TurnSyncOn();
    // A folder in the file's place makes the write fail, while the data in memory stays good
    // enough to push.
    remove(GameDataManager::GameDataFilePath());
    create_directory(GameDataManager::GameDataFilePath());
    SaveLocally(7, 100);

    ExpectError("Cannot write");
    EXPECT_EQ(CurrencyInCloud(), 7);
}

TEST_F(CloudSyncTest, TheCopyThatWasPlayedLongerWins) {
    SaveLocally(5, 500);
    ASSERT_TRUE(Sync()) << "an empty cloud is no failure";
    EXPECT_EQ(save().currency(), 5);

    PutInCloud(1, 100);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(save().currency(), 5);

    PutInCloud(8, 800);
    // Signed out but still able to sign in, so the sync has to do that by itself before it can
    // fetch the longer game.
    cloud->SignOut();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(save().currency(), 8);
}

TEST_F(CloudSyncTest, EveryFailureIsShownAndLeavesTheLocalSave) {
    // Each failure stays in force when the next is added. They are ordered from the last stage to
    // the first, reading, opening, signing in, so the newest one is always met before those left
    // over.
    const std::function<void()> failures[] = {
        [&] { cloud->slot.bytes = {1, 2, 3}; },
        [&] { cloud->openStatus = SavedGameStatus::TimeoutError; },
        [&] { cloud->isSignedIn = cloud->canSignIn = false; },
    };
    SaveLocally(5, 500);
    for (const auto& fail : failures) {
        fail();
        ASSERT_FALSE(Sync());
        EXPECT_EQ(view->state(), LoadingViewController::State::Failed);

        panel->CancelAndProceed();
        Step(2);
        EXPECT_EQ(Scenes::current(), "LevelSelection");
        // The local save must be untouched after each failure, even once the player has gone on
        // without the cloud.
        EXPECT_EQ(save().currency(), 5);
    }
    ExpectError("Bad binary data");
}

// Loads the game's own scene, not the one Sync builds, so this also shows that its button is wired
// up.
TEST_F(CloudSyncTest, TheShippedScreenOffersAWayOnAfterAFailure) {
    cloud->openStatus = SavedGameStatus::TimeoutError;
    LoadScene("CloudSync");
    RunFor(5s);
    const Ref<SceneObject> dismiss = Scenes::FindNamed("Dismiss");
    ASSERT_TRUE(dismiss && dismiss->isActiveInScene());
    dismiss->Get<Button>()->Click();
    Step(2);
    EXPECT_EQ(Scenes::current(), "LevelSelection");
}

}  // namespace
}  // namespace kova
