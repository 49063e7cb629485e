/*
 * Drives two screens that depend on a server, the pop-up message and the game update screen, by
 * tapping their buttons and checking what they then show. What the server offers has to be settled
 * before the managers start. `PopUpTest::Open` does both itself, while the update tests first
 * change what is published and then call their own `Open`. Calling `Open` again within a test
 * starts the managers anew and replaces the references that the checks read.
 */
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/data/save/GameDataManager.h"
#include "game/services/OnlineTest.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/services/news/PopUpMessageLoader.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/menus/PopUpMessageViewController.h"
#include "game/ui/updates/GameUpdateItemListController.h"
#include "game/ui/updates/GameUpdatePanelController.h"

namespace kova {
namespace {

class PopUpTest : public OnlineTest {
public:
    /// Starts the game with this one message on the server, and shows it.
    void Open(std::string_view type, std::string_view button, std::string_view value = "", bool hasPicture = true) {
        // The name is the key under which a message counts as read, so building it from type,
        // button and value keeps apart the messages that one test opens in turn.
        name = fmt::format("{}-{}-{}", type, button, value);
        Fake("/tvk-labs-content/Vorek-Tavro/notifications/notification",
             {fmt::format(R"([{{"name": "{}", "type": "{}", "btn": "{}", "btn_text": "Go", "value": "{}",
                                "image_url": "{}/picture"}}])",
                          name, type, button, value, impostorUrl)});
        // Without a picture only the status changes, to 404. The body is sent all the same, so the
        // screen has to go by the status.
        Fake("/picture", {Picture(), hasPicture ? 200 : 404});
        StartManagers();

        view = Place("Hub/PopUp")->Get<PopUpMessageViewController>();
        view->cronPanelController = Place("HUD/Wallet")->Get<PlayerCronPanelController>();
        view->storePanelController = Place("UI/InAppStore")->Get<UIViewController>();
        view->Show();
        Settle();
    }

    void TapAction() {
        Tap("Action");
        Settle();
    }

    bool isRead() const { return PopUpMessageLoader::IsMessageRead(name); }
    static int crons() { return GameDataManager::gameData()->currency(); }

    std::string name;
    Ref<PopUpMessageViewController> view;
};

TEST_F(PopUpTest, ARewardPaysOnceAndOnlyWhatMakesSense) {
    // Text and negative amounts pay nothing, and the largest 32-bit int has to end at the wallet's
    // cap. Only the first element spells out its type, which lets the others be bare braces.
    for (const auto& [value, wallet] :
         {std::pair("abc", 0), {"-5", 0}, {"250", 250}, {"2147483647", GameData::MaxCurrency}}) {
        Open("reward", "close", value);
        EXPECT_FALSE(view->toggleDisableMessage->object().isActive());
        // This tap isn't followed by `Settle`, so the second one comes while the first may still
        // be under way. If both paid, the row with 250 would end at 500.
        Tap("Action");
        TapAction();
        EXPECT_EQ(crons(), wallet) << value;
        EXPECT_TRUE(isRead());
        EXPECT_EQ(view->viewState(), ViewState::Closed);
    }
}

TEST_F(PopUpTest, APromotionIsReadEvenWhenThePurchaseIsCalledOff) {
    Open("promotion", "close", "crons_case");
    TapAction();
    Tap("Decline");
    Settle();
    // Acting on the message is what marks it as read, whatever becomes of the purchase afterwards.
    EXPECT_TRUE(isRead());
    EXPECT_EQ(crons(), 0);
}

TEST_F(PopUpTest, AStandardMessageLeadsOnAndIsReadOnlyWhenTicked) {
    Open("standard", "store");
    TapAction();
    EXPECT_EQ(view->storePanelController->viewState(), ViewState::Ready);
    EXPECT_FALSE(isRead());

    // Another button gives another name, so the message before can't have marked this one as read.
    Open("standard", "update");
    view->SetShouldDisableSelectedMessage(true);
    TapAction();
    EXPECT_TRUE(Reaches("GameUpdate"));
    EXPECT_TRUE(isRead());
}

TEST_F(PopUpTest, WithoutItsPictureItWaitsAndCanStillBeClosed) {
    Open("reward", "close", "250", false);
    EXPECT_TRUE(view->loadingPanel->isActive());
    Tap("Close");
    Settle();
    EXPECT_EQ(view->viewState(), ViewState::Closed);
    // Closing without the action leaves the message unread.
    EXPECT_FALSE(isRead());
}

class UpdateScreenTest : public OnlineTest {
public:
    /// Opens the screen, with the far bundle's row selected.
    void Open() {
        StartManagers();
        LoadScene("GameUpdate");
        RunFor(2s);
        screen = Scenes::Find<GameUpdatePanelController>();
        // Rows count from 0, so 1 is the second bundle, "far".
        screen->gameUpdateItemListController->SelectListItem(1);
        far = screen->gameUpdateItemListController->selectedListItem();
    }

    Ref<GameUpdatePanelController> screen;
    Ref<GameUpdateListItem> far;
};

TEST_F(UpdateScreenTest, DownloadAllFetchesWhatIsMissingUntilANewerVersionAppears) {
    Open();
    Tap("DownloadAll");
    Settle();
    Tap("Accept");
    RunFor(3s);
    EXPECT_TRUE(far->iconInstalled->isActive());
    // Both sides of the `||` must be false: an installed bundle shows no size, and nothing is left
    // to fetch.
    EXPECT_FALSE(far->textSize->object().isActive() || screen->buttonDownloadAll->interactable());

    Publish(2);
    // The scene is loaded afresh, so `screen` and `far` are looked up again instead of pointing
    // into the old one.
    Open();
    EXPECT_TRUE(far->iconDownload->isActive() && screen->buttonDownload->interactable());
}

TEST_F(UpdateScreenTest, ABundleTooOldForTheAppIsOfferedButUnavailable) {
    // Has to be set before `Open`, which starts the managers.
    oldestUsableFarVersion = 2;
    Open();
    EXPECT_TRUE(far->iconDownloadUnavailable->isActive());
    Tap("DownloadAll");
    Settle();
    EXPECT_EQ(screen->assetBundleDownloadPanelController->currentState(),
              AssetBundleDownloadPanelController::State::DownloadUnavailable);
}

TEST_F(UpdateScreenTest, ABundleTooNewForTheAppSaysSoAndIsNotOffered) {
    // Only "far" asks for a minimum app version, one far above the app's own, so the incompatible
    // row is the one that `Open` selects.
    const GameBundleDataset dataset{
        "1.0.0",
        {{.id = 1, .name = "near", .version = 1}, {.id = 2, .name = "far", .version = 1, .min_app_version = "99.0.0"}}};
    Files::Write(serverFolder / "dataset.json", Json::Write(ToValue(dataset)));
    Open();
    EXPECT_TRUE(far->iconIncompatible->isActive() && screen->incompatibleInfoPanel->isActive());
    EXPECT_FALSE(screen->buttonDownload->interactable() || screen->buttonDownloadAll->interactable());
}

}  // namespace
}  // namespace kova
