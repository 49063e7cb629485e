/*
 * Wins a level and checks what its result screen saves, shows and leads to. `Win` builds a bare
 * screen over the fixture's HUD, ends the run and returns while the results are still being
 * counted; `WatchTheCount` waits until the count is over. What is checked between the two calls
 * shows that saving does not wait for the count. The final labels, the doubled pay and the way
 * onward are checked after both.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/data/RunFixture.h"
#include "game/data/run/LevelResultViewController.h"
#include "game/framework/views/MessageBox.h"
#include "game/services/ads/MobileAdsManager.h"
#include "providers/ads/AdService.h"

namespace kova {
namespace {

class LevelResultTest : public RunFixture {
public:
    /// Wins with two stars, and leaves the result screen counting.
    void Win(const std::string& scene, int crons) {
        // Builds a new scene, run and HUD each time, so a test may call `Win` repeatedly; `result`
        // then refers to the latest screen.
        StartLevel(scene);
        // The screen must take the place of the fixture's plain win view before `WinGame` is
        // called, since the run shows its result through the HUD.
        hud->gameWinView = result = Place<LevelResultViewController>({}, [&](LevelResultViewController& it) {
            it.stars = {Place<Image>(), Place<Image>(), Place<Image>()};
            for (auto* label : {&it.textLevel, &it.textClearTime, &it.textScore, &it.textCollectedCronCount})
                *label = Place<Label>();
            for (auto* piece : {&it.timePanel, &it.scorePanel, &it.cronPanel, &it.labelNewHighscore})
                *piece = SceneObject::Create("Piece");
            it.scoreCountAudio = Place<AudioSource>();
        });
        run->RegisterCronBlock(10);
        // Six blocks of ten are past the half that earns a second star, but too few for the third.
        run->RecordCollectedCronBlock(6);
        run->SetCollectedCronCount(crons);
        run->WinGame(true);
        // A failed ASSERT ends just this helper, which has to return void for it, and the calling
        // test goes on.
        ASSERT_TRUE(RunUntil([&] { return result->IsTweeningResult(); }));
    }

    void WatchTheCount() {
        ASSERT_TRUE(RunUntil([&] { return !result->IsTweeningResult(); }));
    }

    Ref<LevelResultViewController> result;
};

TEST_F(LevelResultTest, TheResultIsSavedAtOnceAndThenCountedOut) {
    save().SetCurrency(500);
    Win("World_2_Level_3", 40);
    // Reading the file again drops whatever was not stored, so the 540 and the two stars below
    // come from the disk.
    GameDataManager::Load();
    EXPECT_EQ(save().currency(), 540);
    EXPECT_EQ(save().GetLevelRecord(53)->stars, 2);
    // The HUD still shows the balance from before the win, and counts up to 540 with the screen.
    EXPECT_EQ(hud->playerCronPanel->cronCount(), 500);
    EXPECT_FALSE(result->scorePanel->isActive());

    // Pressed during the count, these must neither leave the screen nor cut the count short.
    result->Replay();
    result->Continue();
    result->Quit();
    WatchTheCount();
    // The number within the world is shown, not 53, under which the record is stored.
    EXPECT_EQ(result->textLevel->text(), "3");
    EXPECT_EQ(result->textScore->text(), "400");
    EXPECT_EQ(result->textCollectedCronCount->text(), "40");
    EXPECT_EQ(hud->playerCronPanel->cronCount(), 540);
    EXPECT_TRUE(result->scorePanel->isActive());
    EXPECT_TRUE(result->labelNewHighscore->isActive());
    EXPECT_TRUE(result->stars[1]->object().isActive());
    EXPECT_FALSE(result->stars[2]->object().isActive());
    EXPECT_THAT(result->stars[1]->object().localScale(), IsNear(Vec3(1)));
}

TEST_F(LevelResultTest, AWorseRunIsNoHighScoreButAVideoStillDoublesItsPay) {
    // This earlier result beats the run below in both stars and score.
    save().SetLevelRecord(3, 3, 9000);
    Win("World_1_Level_3", 40);
    WatchTheCount();
    EXPECT_FALSE(result->labelNewHighscore->isActive());

    (*MobileAdsManager::RewardedVideoCompletedEvent)();
    // The video pays the 40 once more, and within these two seconds the screen and the HUD both
    // count up to 80.
    RunFor(2s);
    EXPECT_EQ(save().currency(), 80);
    EXPECT_EQ(result->collectedCronCount(), 80);
    EXPECT_EQ(hud->playerCronPanel->cronCount(), 80);

    // Once the screen is gone, another finished video must not pay for its run again.
    EnterScene("Elsewhere");
    (*MobileAdsManager::RewardedVideoCompletedEvent)();
    EXPECT_EQ(save().currency(), 80);
}

TEST_F(LevelResultTest, ContinueLeadsOnExceptAfterTheFirstLevelAndAtAWorldsEnd) {
    const auto after = [&](const std::string& scene) {
        // The scenes that Continue may lead to are empty, so arriving there starts no further run.
        for (const char* next : {"LevelSelection", "World_1_Level_2"}) Scenes::Define(next, [] {});
        Win(scene, 0);
        WatchTheCount();
        result->Continue();
        Step(2);
        return Scenes::current();
    };
    // Level 50 is the last of its world, so there is no next level to go to.
    EXPECT_EQ(after("World_1_Level_50"), "LevelSelection");
    EXPECT_EQ(after("World_1_Level_1"), "LevelSelection");
    // The record of this event is what lets the first level lead straight on to the second.
    GameEventManager::SaveEventRecord("ProceedStoreEvent");
    EXPECT_EQ(after("World_1_Level_1"), "World_1_Level_2");
}

// A slow device draws a few frames a second: the offer to double the pay still waits until the stars have been seen.
TEST_F(LevelResultTest, TheOfferToDoubleThePayComesOnlyAfterTheStarsHaveBeenOnScreen) {
    Place<MobileAdsManager>({}, [](MobileAdsManager& it) { it.rewardedVideoProvider = MobileAdsProvider::IronSource; });
    Step(2);
    AdService::current().Initialize("key");
    // Without a video ready there would be nothing to offer, and the wait below would fail for a
    // reason of its own.
    ASSERT_TRUE(MobileAdsManager::instance()->HasRewardedVideo());
    // One second is 60 frames at the first rate but 4 at the second, so the delay is checked both
    // in seconds and in frames.
    for (const double frame : {1.0 / 60, 0.25}) {
        SCOPED_TRACE(frame);
        frameTime = frame;
        Win("World_1_Level_3", 40);
        WatchTheCount();
        ASSERT_TRUE(result->stars[1]->object().isActive());
        const double countedAt = Time::unscaledNow();
        const std::int64_t countedInFrame = Time::frame();
        ASSERT_TRUE(RunUntil([] { return MessageBox::instance()->viewState() == ViewState::Ready; }));
        // The small allowance covers rounding in the summed frame times.
        EXPECT_GE(Time::unscaledNow() - countedAt, result->offerDelay - 1e-3);
        EXPECT_GE(Time::frame() - countedInFrame, result->offerDelayFrames);
        EXPECT_TRUE(result->stars[1]->object().isActive());
        EXPECT_TRUE(result->cronPanel->isActive());
        // A box left open could satisfy the next round's wait at once.
        MessageBox::instance()->CloseImmediately();
    }
}

}  // namespace
}  // namespace kova
