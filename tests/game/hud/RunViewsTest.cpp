/*
 * Plays through the views that interrupt a run, such as the rescue, the lose and win views, the
 * pause menu, the gadget ring and the item bag, mostly by tapping and dragging as a player would.
 * Views open and close over several frames, so the tests wait with Opens, Closes or RunUntil
 * before they check what depends on it. A rescue leads from the hero's death through an open
 * revival view back to GameState::Started. Its fuse and its videos need a MobileAdsManager in the
 * scene; without one the offer waits.
 */
#include "engine/io/Files.h"
#include "engine/platform/Links.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/data/design/Reward.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/services/ads/DoubleReward.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameOverViewController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/hud/PauseMenuController.h"
#include "game/ui/ingame/GadgetMenuController.h"
#include "game/ui/ingame/GadgetMenuItem.h"
#include "game/ui/ingame/InGameItemMenuController.h"
#include "game/ui/menus/RateAppPanelController.h"
#include "game/ui/menus/SettingsPanels.h"
#include "game/ui/pad/VirtualJoystick.h"
#include "game/ui/pad/VirtualPadController.h"
#include "providers/ads/AdService.h"
#include "providers/analytics/LocalAnalytics.h"
#include "support/game/HudTest.h"

namespace kova {

namespace {

using ::testing::ElementsAre;

// The three references are filled before the constructor's body spawns the hero, so their views
// must already be in the scene that HudTest sets up. They belong to that scene: a test that loads
// another has to look its views up again.
class RunViewsTest : public HudTest {
public:
    RunViewsTest() { SpawnHero(); }

    // Opens a view that pauses the game by tapping its button. A failed ASSERT leaves only this
    // helper, so the test itself carries on with its next line.
    void Open(std::string_view button, const Ref<ViewController>& view) {
        TapOn(button);
        ASSERT_TRUE(Opens(view));
        EXPECT_TRUE(game().isPaused());
    }

    void Dismiss(const Ref<ViewController>& view) {
        view->Close();
        ASSERT_TRUE(Closes(view));
        Step();
    }

    const Ref<RevivalViewController> revival = Scenes::Find<RevivalViewController>();
    const Ref<GadgetMenuController> ring = GadgetMenuController::instance();
    const Ref<InGameItemMenuController> bag = InGameItemMenuController::instance();
};

TEST_F(RunViewsTest, RevivalsAreCountedDownAndThenNoLongerOffered) {
    // Two rescues for three deaths: the title counts the one on offer among those left, so it
    // reads 2 and then 1, and the third death gets no offer.
    game().maxRevivalCount = 2;
    for (const char* title : {"Rescue me! (2 left)", "Rescue me! (1 left)"}) {
        hero->Kill();
        ASSERT_TRUE(Opens(revival));
        EXPECT_EQ(revival->textTitle->text(), title);
        EXPECT_FALSE(revival->buttonShowVideoAd->interactable());

        // Far longer than the three-second fuse; with no MobileAdsManager placed, the offer must
        // still be open for the tap on Pay.
        RunFor(10s);
        TapOn("Pay");
        ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; })) << "Without ads, it waits.";
        EXPECT_EQ(hero->hp(), hero->hpMax);
    }
    hero->Kill();
    RunFor(5s);
    EXPECT_EQ(revival->viewState(), ViewState::Closed);
    EXPECT_TRUE(IsShown("Retry"));
}

TEST_F(RunViewsTest, ALostRunNamesTheSquadMemberWhoseFallEndedIt) {
    const auto lost = Scenes::Find<GameOverViewController>();
    const auto dunmo = SpawnHero(CharacterId::Dunmo, {3, 0, 0});
    save().SetCurrency(1000);
    dunmo->Kill();
    ASSERT_TRUE(Opens(revival));
    EXPECT_EQ(lost->textAdvice->text(), "Dunmo is down, and the squad leaves no one behind.");

    TapOn("Pay");
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    // Called directly, with nobody down, so the advice that named Dunmo after the first loss must
    // give way to the general one.
    game().GameOver();
    ASSERT_TRUE(Opens(revival));
    EXPECT_EQ(lost->textAdvice->text(), LocalizationManager::Localize("MissionFailedAdvice")) << "No one fell.";
}

// What a rescue gives is what the run was lost for: time on the clock when its countdown ran out, health after a fall.
TEST_F(RunViewsTest, TheRescueOffersTimeBackWhenTheClockEndedTheRunAndHealthAfterAFall) {
    save().SetCurrency(1000);
    Place<LevelCountdownTimerController>({}, [](LevelCountdownTimerController& timer) {
        timer.duration = 1;
        timer.CountdownFinishedEvent.Subscribe([] { game().GameOver(); });
    });
    ASSERT_TRUE(Opens(revival));
    EXPECT_EQ(revival->textOffer->text(), LocalizationManager::Localize("RevivalOfferOutOfTime"));
    const auto lost = Scenes::Find<GameOverViewController>();
    EXPECT_EQ(lost->textAdvice->text(), LocalizationManager::Localize("TimeRanOut"));

    TapOn("Pay");
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    // The second loss of the same run is a fall. The first one's reason must not outlive the
    // rescue, or both texts would still blame the clock.
    hero->Kill();
    ASSERT_TRUE(Opens(revival));
    EXPECT_EQ(revival->textOffer->text(), LocalizationManager::Localize("RevivalOffer"));
    EXPECT_EQ(lost->textAdvice->text(), LocalizationManager::Localize("MissionFailedAdvice"));
}

// A level whose clock ends the run through the game-over event, as the sixty-second ones do, is lost to it as well.
TEST_F(RunViewsTest, AClockThatEndsTheRunByItsEventIsNamedOnTheLoseView) {
    Place<LevelCountdownTimerController>({}, [](LevelCountdownTimerController& timer) {
        timer.duration = 1;
        // Here the clock names the event to raise and has no subscriber of its own, so
        // isLostToTheClock must be set on this path too.
        timer.countdownFinishedEvent = "GameOverEvent";
    });
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::GameOver; }, 3s));
    EXPECT_TRUE(game().isLostToTheClock);
    ASSERT_TRUE(Opens(hud().gameLoseView));
    EXPECT_EQ(Scenes::Find<GameOverViewController>()->textAdvice->text(), LocalizationManager::Localize("TimeRanOut"));
}

TEST_F(RunViewsTest, AWonRunPutsAwayTheChestsBannerSoThatItsHeadingStandsAlone) {
    const auto hud = GameUIManager::instance();
    hud->itemRewardPanel->Show(Reward{.type = RewardType::Currency, .amount = 100});
    // The panel must be fully open first; otherwise the last check would hold even if the win view
    // did nothing to it.
    ASSERT_TRUE(Opens(hud->itemRewardPanel));

    // The heading alone: the figures below it want a story level's referee.
    const Ref<RunEndViewController> won = hud->gameWinView.As<RunEndViewController>();
    won->showLevelResultView = false;
    won->Show();
    ASSERT_TRUE(Opens(hud->gameWinView));
    EXPECT_NE(hud->itemRewardPanel->viewState(), ViewState::Ready);
}

// The fuse burns by what the player sees: a device that draws four frames a second gives a slow fuse, not a lost
// rescue.
TEST_F(RunViewsTest, TheRescueFuseBurnsByTheFramesShownAndPayingInTimeRevives) {
    Place<MobileAdsManager>();
    game().maxRevivalCount = 2;
    save().SetCurrency(195);
    // Ten seconds at four frames a second, each counted as a 30th, leave the three-second fuse less than half burnt;
    // it revives the hero for pay.
    frameTime = 0.25;
    hero->Kill();
    ASSERT_TRUE(Opens(revival));
    // Ten seconds make 40 frames, and 40 thirtieths burn 1.33 of the 3 seconds, so the timer
    // stands near 0.44. Measured in real time, the fuse would have run out long before.
    RunFor(10s);
    ASSERT_EQ(revival->viewState(), ViewState::Ready);
    EXPECT_LT(revival->timer->value(), 0.5f);
    frameTime = 1.0 / 60;
    // Read before the tap, so it is the price of this rescue. The balance is compared with it
    // again at the end, to show that the unanswered offer cost nothing.
    const int cost = game().currentRevivalCost();
    TapOn("Pay");
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    EXPECT_EQ(hero->hp(), hero->hpMax);
    EXPECT_EQ(save().currency(), 195 - cost);

    // At a steady frame rate the fuse runs out in its three real seconds, and no answer is no.
    hero->Kill();
    ASSERT_TRUE(Opens(revival));
    // 2.5 of 3 seconds put the timer at about 0.83; the further second below takes it past the
    // end.
    RunFor(2.5s);
    ASSERT_EQ(revival->viewState(), ViewState::Ready);
    EXPECT_GT(revival->timer->value(), 0.75f);
    RunFor(1s);
    EXPECT_EQ(revival->viewState(), ViewState::Closed);
    EXPECT_TRUE(IsShown("Retry"));
    EXPECT_TRUE(IsShown("Verdict"));
    EXPECT_EQ(save().currency(), 195 - cost);
}

// A tap is answered when the finger lifts, and the fuse does not wait for it: a finger still down on Pay when the fuse
// runs out has given no answer, and lifting it afterwards neither pays nor revives.
TEST_F(RunViewsTest, AFingerDownOnPayDoesNotHoldTheFuse) {
    Place<MobileAdsManager>();
    save().SetCurrency(500);
    hero->Kill();
    ASSERT_TRUE(Opens(revival));
    // Leaves half a second on the fuse, so the finger goes down while the offer is still open and
    // is still down when it closes.
    RunFor(Duration(revival->decisionTimerDuration - 0.5));
    ASSERT_EQ(revival->viewState(), ViewState::Ready);

    Hold("Pay");
    EXPECT_TRUE(Closes(revival)) << "The finger held the fuse.";
    LetGo();
    RunFor(1s);
    EXPECT_FALSE(revival->decision());
    EXPECT_EQ(game().gameState(), GameState::GameOver);
    EXPECT_EQ(save().currency(), 500);
    EXPECT_TRUE(IsShown("Retry"));
}

// A tap on Watch a video rescues for as long as the fuse still burns, however late: the fuse waits while the film
// plays, though the film outlasts what was left of it.
TEST_F(RunViewsTest, AVideoTappedWhileTheFuseStillBurnsRescues) {
    Place<MobileAdsManager>({}, [](MobileAdsManager& it) { it.rewardedVideoProvider = MobileAdsProvider::IronSource; });
    Step(2);
    AdService::current().Initialize("key");
    game().maxRevivalCount = 3;
    save().SetCurrency(0);
    // Shares of the fuse burnt before the tap: with three seconds, the taps come at 0, 1.5 and 2.7
    // seconds, the last with only 0.3 left. Each pass spends one of the three rescues allowed
    // above.
    for (const float burnt : {0.f, 0.5f, 0.9f}) {
        SCOPED_TRACE(burnt);
        hero->Kill();
        ASSERT_TRUE(Opens(revival));
        RunFor(Duration(revival->decisionTimerDuration * burnt));
        ASSERT_EQ(revival->viewState(), ViewState::Ready);
        ASSERT_TRUE(revival->buttonShowVideoAd->interactable());
        TapOn("WatchVideo");
        ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }, 30s));
        EXPECT_EQ(hero->hp(), hero->hpMax);
    }
}

TEST_F(RunViewsTest, TheRingEquipsOnlyWhatIsOwnedOrLentAndMovesItBetweenSlots) {
    const auto equipped = [&] {
        return std::vector{ring->gadgetSlots[0]->gadgetId(), ring->gadgetSlots[1]->gadgetId(),
                           ring->gadgetSlots[2]->gadgetId()};
    };
    // DashBoots is owned, SCANRA only lent and YoyoShield neither, so the drop of YoyoShield on
    // Slot1 is refused and leaves the slot Undefined.
    save().UnlockGadget(GadgetId::DashBoots);
    GadgetMenuController::AddTemporaryUnlockedGadget(GadgetId::SCANRA);
    Open("OpenGadgets", ring);

    DragOnto("YoyoShield", "Slot1");
    DragOnto("SCANRA", "Slot2");
    DragOnto("DashBoots", "Slot3");
    EXPECT_THAT(equipped(), ElementsAre(GadgetId::Undefined, GadgetId::SCANRA, GadgetId::DashBoots));
    // A gadget sits in one slot at a time: moving it to Slot1 must empty Slot3.
    DragOnto("DashBoots", "Slot1");
    EXPECT_THAT(equipped(), ElementsAre(GadgetId::DashBoots, GadgetId::SCANRA, GadgetId::Undefined));

    Dismiss(ring);
    const auto& buttons = VirtualPadController::instance()->actionPanelController->gadgetButtons;
    EXPECT_TRUE(buttons[0]->imageIcon->object().isActiveInScene());
    EXPECT_FALSE(buttons[0]->emptyMark->isActiveInScene());
    EXPECT_FALSE(buttons[2]->imageIcon->object().isActiveInScene());
    EXPECT_TRUE(buttons[2]->emptyMark->isActiveInScene()) << "an empty slot shows its mark in place of an icon";

    LoadScene("TestRoom");
    // The old hero belonged to the scene just left, so the reference is dropped before a new one
    // is spawned. For the same reason the ring below comes from instance() and not from the
    // fixture's field.
    hero = nullptr;
    SpawnHero();
    GadgetMenuController::instance()->Show();
    EXPECT_TRUE(Scenes::FindNamed("SCANRA")->Get<GadgetMenuItem>()->isLocked()) << "A loan ends with its level.";
}

TEST_F(RunViewsTest, TheBagListsConsumablesInStoreOrderAndDropsTheSpentOnes) {
    const auto rows = [&] {
        std::vector<std::string> ids;
        for (const auto& row : bag->itemListController->listItems()) ids.push_back(row->itemDefinition().id);
        return ids;
    };
    save().playerInventory().SetEntries({});
    save().playerInventory().AddItem("SpeedBoost", 2);
    // Tavro_Alt is in the inventory but must not be listed in the bag. The other two are added in
    // the opposite order to the one expected, so a list in order of adding would fail.
    save().playerInventory().AddItem("Tavro_Alt", 1);
    save().playerInventory().AddItem("HealthPack", 1);
    hero->SetHp(1);
    Open("OpenItems", bag);
    ASSERT_THAT(rows(), ElementsAre("HealthPack", "SpeedBoost"));

    const auto pack = bag->itemListController->listItems()[0];
    TapOn(*pack);
    pack->Use();
    // The open bag pauses the game, so the health is checked only after it has closed and half a
    // second has run: 1 has risen to 4.
    Dismiss(bag);
    RunFor(0.5s);
    EXPECT_EQ(hero->hp(), 4);

    Open("OpenItems", bag);
    EXPECT_THAT(rows(), ElementsAre("SpeedBoost"));
}

TEST_F(RunViewsTest, TheEquipmentMenuShowsOnePageAndClosesAfterIt) {
    const auto menu = Place<EquipmentMenuController>();
    const auto first = Place("Widgets/View")->Get<UIViewController>();
    const auto second = Place("Widgets/View")->Get<UIViewController>();
    menu->menuViewControllers = {first, second};
    menu->Show();
    // A switch asked for while the first page is still opening is dropped, not queued, which is
    // why the same call is made again once that page is open.
    menu->SwitchMenuView(1);
    EXPECT_EQ(menu->selectedMenuViewController(), first) << "That page is still opening.";

    ASSERT_TRUE(Opens(first));
    menu->SwitchMenuView(1);
    ASSERT_TRUE(Opens(second));
    menu->Close();
    // The menu does not leave Ready at once: its open page has to close as well, and the pause
    // ends only when both are gone.
    EXPECT_EQ(menu->viewState(), ViewState::Ready);
    ASSERT_TRUE(Closes(menu));
    EXPECT_EQ(second->viewState(), ViewState::Closed);
    EXPECT_FALSE(game().isPaused());
}

// The won level's ribbon stays up as the result's heading, and the offer to double the pay comes up under it, on a wide
// screen and on a squarer one; the next message is back in the middle.
TEST_F(RunViewsTest, TheOfferToDoubleThePayLeavesTheWinRibbonInView) {
    Place<MobileAdsManager>({}, [](MobileAdsManager& it) { it.rewardedVideoProvider = MobileAdsProvider::IronSource; });
    Step(2);
    AdService::current().Initialize("key");
    // The vertical span of an object on the screen. Sorting the two ends keeps the comparison
    // below independent of which way the screen's y runs.
    const auto heightOnScreen = [](const SceneObject& object) {
        const Ref<UIRect> rect = object.Get<UIRect>();
        const float low = rect->LocalToScreen(rect->rect().min()).y, high = rect->LocalToScreen(rect->rect().max()).y;
        return std::pair{std::min(low, high), std::max(low, high)};
    };
    const Ref<RunEndViewController> won = hud().gameWinView.As<RunEndViewController>();
    const Ref<MessageBox> box = MessageBox::instance();
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        won->showLevelResultView = false;
        won->Show();
        ASSERT_TRUE(Opens(won));
        DateTime offeredBefore;
        OfferDoubleReward(offeredBefore, "DoubleCronsOffer", 60);
        ASSERT_TRUE(Opens(box));

        const auto [ribbonLow, ribbonHigh] = heightOnScreen(*won->object().FindChild("View/Ribbon"));
        const auto [bannerLow, bannerHigh] = heightOnScreen(*box->object().FindChild("View/Frame/Banner"));
        EXPECT_TRUE(bannerHigh < ribbonLow || ribbonHigh < bannerLow)
            << "ribbon " << ribbonLow << ".." << ribbonHigh << ", banner " << bannerLow << ".." << bannerHigh;
        const float lowered = box->frame->screenCenter().y;
        // A second message on a box that is already open must appear where the box stands, without
        // sending it back to the middle.
        box->Show("Saved", MessageBoxButtons::Ok);
        Step();
        EXPECT_EQ(box->frame->screenCenter().y, lowered) << "an open box moved while it still asks the same";
        box->CloseImmediately();
        won->CloseImmediately();
        Step();

        // Once the box has closed, the lowered place must be forgotten: the next message is
        // centred, at 360 for a height of 720 and at 384 for 768.
        box->Show("Saved", MessageBoxButtons::Ok);
        ASSERT_TRUE(Opens(box));
        EXPECT_NEAR(box->frame->screenCenter().y, height / 2.f, 1);
        box->CloseImmediately();
        Step();
    }
}

TEST_F(RunViewsTest, ThePromptToRateWaitsTenMinutesAndRestsAMonthAfterAPoorRating) {
    using Prompt = RateAppPanelController;
    std::string opened;
    Links::OpenedEvent().Subscribe([&](const std::string& url) { opened = url; });
    EXPECT_FALSE(Prompt::ShouldPromptRateApp());
    const double firstChance = Prompt::GetNextPromptRateAppTime();
    // The first chance lies about 600 seconds ahead, so moving it back by 601 puts it a second
    // into the past and the prompt falls due.
    Prompt::SetNextPromptRateAppTime(firstChance - 601);
    EXPECT_TRUE(Prompt::ShouldPromptRateApp());

    Prompt::instance()->Show();
    ASSERT_TRUE(Opens(Prompt::instance()));
    TapOn("Star3");
    EXPECT_EQ(Prompt::instance()->starCount(), 3);
    TapOn("Rate");
    // The next chance is 2,628,000 seconds after the rating, a twelfth of a 365-day year, whereas
    // firstChance was 600 seconds after the start, so the two differ by 600 less. The tolerance of
    // five seconds covers the time that the taps took.
    EXPECT_NEAR(Prompt::GetNextPromptRateAppTime() - firstChance, 2'628'000 - 600, 5);

    ASSERT_TRUE(Opens(MessageBox::instance()));
    TapOn("ButtonYes");
    EXPECT_THAT(opened, ::testing::StartsWith("mailto:support@kova.example?subject=About%20Kova"));
}

TEST_F(RunViewsTest, ThePauseMenuOpensOneControlsPanelWhichThePadFollowsAtOnce) {
    const Ref<JoystickAdapter> stick = VirtualPadController::instance()->movementJoystickAdapter;
    hud().pauseMenu->Show();
    ASSERT_TRUE(Opens(hud().pauseMenu));

    // Each choice must reach the stick while the panel is still open, before Done. Reset comes
    // second so that it has something to undo: it brings back the dynamic stick that Static turned
    // off.
    for (const auto& [choice, isDynamic] : {std::pair("Static", false), {"Reset", true}}) {
        TapOn("ControlSettings");
        const auto panel = ControlSettingsPanelController::instance();
        ASSERT_TRUE(Opens(panel));
        TapOn(choice);
        EXPECT_EQ(stick->dynamicControl(), isDynamic);
        EXPECT_EQ(panel->toggleStaticControl->isOn(), !isDynamic);
        TapOn("Done");
        ASSERT_TRUE(Closes(panel));
    }
    // The panel was opened twice, yet only one may exist, so the second opening has to use the
    // first one again. Closing it must not end the pause, as the pause menu is still up.
    EXPECT_EQ(Scenes::FindAll<ControlSettingsPanelController>().size(), 1u);
    EXPECT_TRUE(game().isPaused());
}

// Escape opens the pause menu and closes it again, however soon after the other the two come; and the pause menu
// shows the crons of this run beside the time played.
TEST_F(RunViewsTest, EscapeOpensAndClosesThePauseMenuAndItCountsTheRunsCrons) {
    const auto escape = [&] {
        Input::PressKey(Key::Escape);
        Step();
        Input::ReleaseKey(Key::Escape);
    };
    game().SetCollectedCronCount(35);
    // The shortest gap is little more than one frame at 60 frames a second, so the second Escape
    // can arrive while the menu is still coming in and must close it all the same.
    for (const Duration between : {Duration(1s), Duration(0.1s), Duration(0.02s)}) {
        SCOPED_TRACE(fmt::format("{} s apart", between.count()));
        escape();
        ASSERT_TRUE(RunUntil([&] { return game().isPaused(); }, 0.5s));
        RunFor(between);
        escape();
        EXPECT_TRUE(Closes(hud().pauseMenu));
        EXPECT_TRUE(RunUntil([&] { return !game().isPaused(); }, 1s));
        RunFor(0.5s);
    }
    // Differs from the run's 35, so a label that showed the wallet by mistake would be caught.
    save().SetCurrency(200);
    hud().pauseMenu->Show();
    ASSERT_TRUE(Opens(hud().pauseMenu));
    EXPECT_EQ(Scenes::Find<PauseMenuController>()->textLevelCronCount->text(), "35");
}

// One wallet, one figure: beside the pause menu and beside the rescue alike it holds what is banked, and this run's
// crons, which Retry or Quit would forfeit, stand apart as the run's.
TEST_F(RunViewsTest, TheWalletHoldsWhatIsBankedBesideEveryViewAndTheRunsCronsStandApart) {
    game().SetCollectedCronCount(35);
    save().SetCurrency(200);
    hud().pauseMenu->Show();
    ASSERT_TRUE(Opens(hud().pauseMenu));
    EXPECT_EQ(Scenes::Find<PauseMenuController>()->textLevelCronCount->text(), "35");
    EXPECT_EQ(hud().playerCronPanel->textCronCount->text(), "200");
    const Ref<SceneObject> runsCrons = Scenes::Find<PauseMenuController>()->textLevelCronCount->object().parent();
    EXPECT_EQ(runsCrons->FindChild("Caption")->Get<Label>()->text(), LocalizationManager::Localize("ThisRun"));
    Dismiss(hud().pauseMenu);

    hero->Kill();
    ASSERT_TRUE(Opens(revival));
    // Losing the run must not bank its crons: the wallet reads 200, not 235.
    EXPECT_EQ(hud().playerCronPanel->textCronCount->text(), "200");
}

// Retry and Quit are there only while a tap on them is answered: not while the lose view is still coming in, when it
// takes no taps, and not under a rescue offered over it. Nor is the verdict drawn under the rescue's question.
TEST_F(RunViewsTest, TheLoseViewsWayOutShowsOnlyOnceATapOnItIsAnswered) {
    const auto lost = Scenes::Find<GameOverViewController>();
    // A single rescue gives both cases in one run: the first death is offered it, the second is
    // not.
    game().maxRevivalCount = 1;
    for (const bool isRescueOffered : {true, false}) {
        SCOPED_TRACE(isRescueOffered ? "a rescue on offer" : "the one rescue used");
        hero->Kill();
        ASSERT_TRUE(RunUntil([&] { return lost->viewState() == ViewState::TransitioningReady; }));
        EXPECT_FALSE(lost->interactable());
        EXPECT_FALSE(lost->buttons->isActiveInScene());
        EXPECT_EQ(lost->verdict->isActiveInScene(), !isRescueOffered);
        ASSERT_TRUE(Opens(lost));
        // The buttons need not appear in the very frame in which the view becomes ready.
        Step(2);
        EXPECT_EQ(lost->buttons->isActiveInScene(), !isRescueOffered);
        // The last pass ends with the lose view still open, which the check after the loop relies
        // on.
        if (!isRescueOffered) break;

        ASSERT_TRUE(Opens(revival));
        EXPECT_FALSE(lost->buttons->isActiveInScene() || lost->verdict->isActiveInScene()) << "Under the rescue";
        TapOn("Pay");
        ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    }
    EXPECT_TRUE(lost->interactable());
}

TEST_F(RunViewsTest, QuittingReportsTheTimePlayedWithoutThePauses) {
    const double before = game().levelPlayTime();
    RunFor(4s);
    hud().pauseMenu->Show();
    // Time in the pause menu must not count: the report grows by the 4 seconds of play, not by 24.
    RunFor(20s);
    Scenes::Find<PauseMenuController>()->Quit();

    // The cast is unchecked, so this needs LocalAnalytics as the running service. A file that
    // can't be read gives empty text, which fails the ASSERT below before anything is parsed.
    const std::string log = Files::Read(static_cast<LocalAnalytics&>(AnalyticsService::current()).file()).value_or("");
    const std::string_view key = R"("playTime":)";
    ASSERT_THAT(log, ::testing::HasSubstr("Level Quit"));
    // Takes the last play time in the log. stod stops at the first character that is not part of
    // the number, so the rest of the entry needs no trimming.
    EXPECT_NEAR(std::stod(log.substr(log.rfind(key) + key.size())), before + 4, 0.1);
}

TEST_F(RunViewsTest, TheWeaponMenuKnowsNoLoans) {
    save().UnlockGadget(GadgetId::DashBoots);
    GadgetMenuController::AddTemporaryUnlockedGadget(GadgetId::SCANRA);
    const auto menu = Place("Tests/WeaponMenu")->Get<WeaponMenuController>();
    menu->Show();
    ASSERT_TRUE(Opens(menu));

    // The owned gadget goes in first, so that the refused loan can be seen to leave it in place.
    // The ring, unlike this menu, would equip the same loan.
    DragOnto("DashBoots", "Slot");
    DragOnto("SCANRA", "Slot");
    EXPECT_EQ(menu->gadgetSlots[0]->gadgetId(), GadgetId::DashBoots);
}

}  // namespace

}  // namespace kova
