/*
 * Drives purchases and ads through the game's own managers against a local store and a local ad
 * service, whose sheets are answered by tapping their buttons and whose behaviour a test can
 * switch. Calling StartManagers again stands for the next run of the game, which shows what was
 * really saved and what the store still offers. Payments are judged by the change in currency
 * since the start of the test, and rewarded video events by the words gathered in one string.
 */
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/services/OnlineTest.h"
#include "game/services/ads/AdvertisementSceneController.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/menus/RewardedAdPanelController.h"
#include "providers/ads/LocalAds.h"
#include "providers/purchases/LocalStore.h"

namespace kova {
namespace {

using enum StandIn::Behaviour;

class PurchasesAndAdsTest : public OnlineTest {
public:
    PurchasesAndAdsTest() {
        StartManagers();
        // The word is kept as a pointer, so it must be a literal. Its trailing space separates the
        // entries, which lets one comparison check both the order and the number of events.
        const auto note = [this](Event<>& event, const char* word) { event.Subscribe([=, this] { heard += word; }); };
        note(*MobileAdsManager::RewardedVideoCompletedEvent, "reward ");
        note(*MobileAdsManager::RewardedVideoClosedEvent, "closed ");
        note(*MobileAdsManager::RewardedVideoFailToLoadEvent, "failed ");
    }

    static GameData& save() { return *GameDataManager::gameData(); }
    // The service is looked up on each call instead of being kept, because a restart may replace
    // it. The cast holds only while the local store is the installed service.
    static LocalStore& store() { return static_cast<LocalStore&>(PurchaseService::current()); }
    static LocalAds& ads() { return static_cast<LocalAds&>(AdService::current()); }
    static void Buy(std::string_view id) { IAPManager::instance()->BuyProduct(id); }
    static void ShowVideo() { MobileAdsManager::instance()->ShowRewardedVideo(RewardedAdsPurpose::DoubleReward); }

    // Use Tap alone where the next action has to come before the click has had time to take
    // effect.
    void Press(std::string_view button) {
        Tap(button);
        Settle();
    }

    void EnterAdBreak() {
        MobileAdsManager::instance()->LoadInterstitial();
        Step(2);
        // Asking has an effect of its own: the answers alternate, so this check uses up one turn.
        // A test that asks again straight after a break gets false.
        ASSERT_TRUE(AdvertisementSceneController::ShouldShowAds());
        AdvertisementSceneController::GoToAdvertisementScene("LevelSelection");
        ASSERT_TRUE(Reaches("Advertisement"));
        Settle();
    }

    std::string heard;
};

TEST_F(PurchasesAndAdsTest, APurchasePaysExactlyOnce) {
    const int before = save().currency();
    // The listener finds the currency already paid when it is called, and then throws, to show
    // that a failing listener cannot upset the payment.
    IAPManager::PurchaseCompletedEvent->Subscribe([&] {
        EXPECT_EQ(save().currency(), before + 1000);
        throw std::runtime_error("A broken listener");
    });
    Buy("crons_pouch");
    // Both the order and the acceptance are doubled with no time in between, yet the total may
    // rise by 1000 only, not by 2000.
    Buy("crons_pouch");
    EXPECT_TRUE(IsShown("Test purchase") && IsShown("$0.99"));
    Tap("Accept");
    Press("Accept");
    ExpectError("A broken listener");
    EXPECT_FALSE(IsShown("Test purchase"));

    // A purchase that the store still held as pending would be handed over again at this start and
    // could be paid a second time.
    StartManagers();
    EXPECT_EQ(save().currency(), before + 1000);
}

TEST_F(PurchasesAndAdsTest, APurchaseThatWasNeverDeliveredIsPaidAtTheNextStartOnly) {
    const int before = save().currency();
    Buy("crons_pouch");
    // With the manager gone while the sheet is open, the store takes the payment but nobody is
    // there to credit it. The step lets the destruction take effect before the sheet is accepted.
    IAPManager::instance()->object().Destroy();
    Step();
    Press("Accept");
    EXPECT_EQ(save().currency(), before);

    // The first start has to pay what was missed, and the second must leave the total at before +
    // 1000.
    for (int start = 0; start < 2; ++start) {
        StartManagers();
        EXPECT_EQ(save().currency(), before + 1000);
    }
}

TEST_F(PurchasesAndAdsTest, APurchaseHandedOverAgainAfterAKillIsNotPaidTwice) {
    const int before = save().currency();
    Buy("crons_pouch");
    Press("Accept");
    EXPECT_EQ(save().currency(), before + 1000);

    // What a kill leaves after the game has saved and before the store has heard that it is done.
    const std::filesystem::path file = settings.dataFolder / "StandIns/Store.json";
    auto state = Json::Read<LocalStore::State>(*Files::Read(file));
    // An empty list proves that the store had been told of the finished purchase, so the entry
    // added next is the only one pending.
    ASSERT_TRUE(state.pending.empty());
    // The id is rebuilt from the store's own count, so the entry repeats the transaction just paid
    // instead of looking like a new purchase.
    state.pending.push_back({"crons_pouch", fmt::format("test-{}", state.transactionCount)});
    Files::Write(file, Json::Write(WriteValue(TypedOf(state))));

    for (int start = 0; start < 2; ++start) {
        StartManagers();
        EXPECT_EQ(save().currency(), before + 1000);
    }
    // The repeated purchase is not paid, but it still has to be finished, or the store would offer
    // it at every start.
    EXPECT_TRUE(Json::Read<LocalStore::State>(*Files::Read(file)).pending.empty());
}

TEST_F(PurchasesAndAdsTest, NothingIsSoldWhileProgressCannotBeSaved) {
    const int before = save().currency();
    Files::SimulateWriteFailure(ENOSPC);
    Buy("crons_pouch");
    Settle();
    EXPECT_FALSE(IsShown("Test purchase"));
    EXPECT_TRUE(IsShown(LocalizationManager::Localize("SaveFailedDiskFull")));
    // The two messages come one after the other: closing the one about the full disk brings up the
    // one about the purchase.
    Press("ButtonOk");
    EXPECT_TRUE(IsShown(LocalizationManager::Localize(GameDataManager::kPurchaseNeedsSaveMessage)));
    Press("ButtonOk");
    ExpectError("Cannot write");

    // Once the disk has room again, the next try sells.
    Files::SimulateWriteFailure(0);
    Buy("crons_pouch");
    Press("Accept");
    EXPECT_EQ(save().currency(), before + 1000);
    // The restart reads the save back, which shows that the payment reached the disk and not just
    // memory.
    StartManagers();
    EXPECT_EQ(save().currency(), before + 1000);
}

TEST_F(PurchasesAndAdsTest, APurchaseThatCannotBeKeptIsNotTakenOrIsOfferedAgain) {
    const int before = save().currency();
    Buy("crons_pouch");
    Settle();
    Files::SimulateWriteFailure(ENOSPC);  // The disk fills while the sheet is up: the store takes no money.
    Press("Accept");
    EXPECT_EQ(save().currency(), before);
    Files::SimulateWriteFailure(0);
    // Had the store kept the purchase as pending, this start would pay it.
    StartManagers();
    EXPECT_EQ(save().currency(), before);

    // Only the save fails: the store is not told that it is done, and offers it again at the next start.
    const std::filesystem::path saveFile = GameDataManager::GameDataFilePath();
    Buy("crons_pouch");
    Settle();
    const std::string lastSave = *Files::Read(saveFile);
    std::filesystem::remove(saveFile);
    // A folder with something in it at the save's path makes that one file impossible to write,
    // while the store can still write its own.
    std::filesystem::create_directories(saveFile / "in the way");
    Press("Accept");
    // The currency is credited in memory although the save failed.
    EXPECT_EQ(save().currency(), before + 1000);
    ExpectError("Cannot write");
    std::filesystem::remove_all(saveFile);
    // The save from before the purchase is put back, so the 1000 found below can only come from
    // the store offering the purchase again. The second start checks that it is then finished.
    Files::Write(saveFile, lastSave);

    for (int start = 0; start < 2; ++start) {
        StartManagers();
        EXPECT_EQ(save().currency(), before + 1000);
    }
}

TEST_F(PurchasesAndAdsTest, AnythingButAPaymentGivesNothing) {
    IAPManager::PurchaseCompletedEvent->Subscribe([] { ADD_FAILURE(); });
    Buy("unknown");
    // Hang comes last, so that a purchase left without an answer cannot affect the other two.
    for (const StandIn::Behaviour behaviour : {Cancel, Fail, Hang}) {
        store().behaviour = behaviour;
        Buy("no_ads");
        Settle();
    }
    EXPECT_FALSE(save().noAds());
    EXPECT_TRUE(WasLogged("UserCancelled") && WasLogged("PaymentDeclined"));
}

TEST_F(PurchasesAndAdsTest, WhatIsOwnedComesBackWithoutPayingAgain) {
    Buy("no_ads");
    Press("Accept");
    StartManagers();
    // Only the save forgets the purchase; the store still knows that it is owned.
    save().SetNoAds(false);
    // No sheet is accepted and no time passes here: an owned product is granted within the call
    // itself.
    Buy("no_ads");
    EXPECT_TRUE(save().noAds());

    std::vector<bool> restores;
    IAPManager::PurchaseRestoredEvent->Subscribe([&](bool result) { restores.push_back(result); });
    // Restoring is expected to fail on Android and to work on the iPhone, and the flag must agree
    // with the reported result each time. The platform is changed while the managers run, so it
    // has to be read when the restore is asked for.
    for (const DevicePlatform platform : {DevicePlatform::Android, DevicePlatform::IPhone}) {
        save().SetNoAds(false);
        OnlineSettings::current->platform = platform;
        IAPManager::instance()->RestorePurchases();
        Settle();
        EXPECT_EQ(save().noAds(), restores.back());
    }
    EXPECT_THAT(restores, ::testing::ElementsAre(false, true));
}

TEST_F(PurchasesAndAdsTest, AVideoRewardsOnceAndOnlyWhenWatchedToTheEnd) {
    const auto panel = RewardedAdPanelController::instance();
    // With game time stopped, the video and its events must still go on.
    Time::SetScale(0);
    ShowVideo();
    // A second request while the first is under way must not lead to a second reward.
    ShowVideo();
    RunFor(3s);
    EXPECT_TRUE(MobileAdsManager::instance()->isLoadingRewardedVideo() && panel->object().isActive());
    RunFor(10s);
    // Taking the text out also empties it, so the next part starts from nothing.
    EXPECT_EQ(std::exchange(heard, ""), "reward closed ");
    EXPECT_FALSE(panel->object().isActive());

    ShowVideo();
    Settle();
    Press("Close");
    // The wait is long enough for the whole video, which shows that no reward follows a video
    // closed early.
    RunFor(10s);
    EXPECT_EQ(std::exchange(heard, ""), "closed ");

    ads().behaviour = Fail;
    ShowVideo();
    Settle();
    EXPECT_EQ(heard, "failed ");
    EXPECT_FALSE(MobileAdsManager::instance()->isLoadingRewardedVideo());
}

TEST_F(PurchasesAndAdsTest, FromTheSecondRunEverySecondExitHasABreakUntilTheOfferIsTaken) {
    // A newcomer's first run has no interstitial, and so no offer after one either.
    MobileAdsManager::instance()->LoadInterstitial();
    Step(2);
    EXPECT_FALSE(MobileAdsManager::instance()->HasInterstitial());
    AdvertisementSceneController::GoToAdvertisementScene("LevelSelection");
    ASSERT_TRUE(Reaches("LevelSelection"));
    EXPECT_FALSE(IsShown("\"No Ads\" for $1.99"));

    // This second start makes the player one who has run the game before, and from here on an
    // interstitial can load.
    StartManagers();
    EnterAdBreak();
    Press("Close");
    EXPECT_TRUE(IsShown("\"No Ads\" for $1.99"));
    Press("ButtonYes");
    // Accepting the offer opens the store's sheet. Declining there leads back to the offer, which
    // still has to be cancelled.
    Press("Decline");
    Press("ButtonCancel");
    ASSERT_TRUE(Reaches("LevelSelection"));
    EXPECT_FALSE(AdvertisementSceneController::ShouldShowAds());

    EnterAdBreak();
    // This time the ad is left to end by itself instead of being closed.
    RunFor(7s);
    Press("ButtonYes");
    Press("Accept");
    EXPECT_TRUE(IsShown("Thank you!"));
    Press("ButtonOk");
    ASSERT_TRUE(Reaches("LevelSelection"));
    // Two calls are needed because the answers alternate: a single false could just be the turn
    // without a break.
    for (int exit = 0; exit < 2; ++exit) EXPECT_FALSE(AdvertisementSceneController::ShouldShowAds());
    EXPECT_TRUE(MobileAdsManager::instance()->HasRewardedVideo());
}

TEST_F(PurchasesAndAdsTest, ABreakWithoutAnAdNeverHoldsThePlayer) {
    AdvertisementSceneController::GoToAdvertisementScene("LevelSelection");
    ASSERT_TRUE(Reaches("LevelSelection"));
    EXPECT_TRUE(AdvertisementSceneController::ShouldShowAds());

    MobileAdsManager::instance()->LoadInterstitial();
    Step(2);
    ads().behaviour = Fail;
    // With the ad service failing and no product behind the offer, the break has nothing to show,
    // and the player must still arrive at the next scene.
    IAPManager::instance()->GetProductInfo("no_ads")->product = nullptr;
    AdvertisementSceneController::GoToAdvertisementScene("Splash");
    EXPECT_TRUE(Reaches("Splash"));
}

}  // namespace
}  // namespace kova
