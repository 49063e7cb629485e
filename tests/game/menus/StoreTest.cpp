/*
 * Drives the store screen much as a player would and checks what it charges, hands over and
 * displays. The fixture fills the save before it loads the scene, so the screen opens with the
 * added heroes already known, and the tests then mix clicks on named buttons with direct calls to
 * the panel controllers. A direct call passes by the button's disabled state, which shows that the
 * controllers themselves refuse a purchase. Results are read back from the shared save and from
 * the texts on screen.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/framework/views/MessageBox.h"
#include "game/menus/MenuTest.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/store/ConsumableStore.h"
#include "game/ui/store/CostumeStore.h"
#include "game/ui/store/IAPStorePanelController.h"
#include "game/ui/store/UpgradeStore.h"
#include "providers/purchases/LocalStore.h"

namespace kova {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class StoreTest : public MenuTest {
public:
    StoreTest() {
        save().AddDebutCharacter(CharacterId::Dunmo);
        save().AddDebutCharacter(CharacterId::Pirel);
        LoadScene("Store");
        RunFor(1s);
    }

    // Names come back in the order of the list, so a test can check the order as well as the
    // content.
    template <class List>
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (const auto& row : The<List>().listItems()) names.push_back(row->textName->text());
        return names;
    }
    // An id without an inventory entry counts as 0, so a first purchase can be compared with the
    // state before it.
    static int Owned(std::string_view id) {
        const auto entry = save().playerInventory().GetItem(std::string(id));
        return entry ? entry->quantity : 0;
    }
    // One bought upgrade raises this by 1, so the tests can use it both to count upgrades and as
    // the level reached.
    static int Health() { return save().GetPlayerStatsData(CharacterId::Tavro)->hpMax; }

    void OpenTab(std::string_view tab) {
        Named(tab)->Get<Toggle>()->SetIsOn(true);
        RunFor(1s);
    }
};

TEST_F(StoreTest, NothingIsSoldBelowItsPriceOrTwiceForOnePayment) {
    // Row 1 holds the costume that isn't owned yet, counted below as Tavro_Alt. It has to be
    // chosen before the costume pass tries to buy.
    The<CostumeListController>().SelectListItem(1);
    const struct {
        const char* tab;
        const char* button;
        int price;
        std::function<void()> buy;
        std::function<int()> held;
    } goods[] = {
        {"UpgradeTab", "BuyUpgrade", 250, [] { The<UpgradeItemDetailsPanelController>().Upgrade(); }, Health},
        {"ItemTab", "BuyItem", 100, [] { The<ConsumableItemDetailsPanelController>().Buy(); },
         [] { return Owned("HealthPack"); }},
        {"CostumeTab", "BuyCostume", 1500, [] { The<CostumeDetailsPanelController>().Buy(); },
         [] { return Owned("Tavro_Alt"); }},
    };

    for (const auto& good : goods) {
        SCOPED_TRACE(good.tab);
        OpenTab(good.tab);
        const int before = good.held();
        const Ref<Button> button = Named(good.button)->Get<Button>();

        // Each pass starts with an empty wallet, because the one before spent all it had. For the
        // upgrade that makes 249 here, one short of 250, and exactly 250 after the next coin.
        save().AddCurrency(good.price - 1);
        EXPECT_FALSE(button->interactable());
        good.buy();
        EXPECT_EQ(good.held(), before);

        save().AddCurrency(1);
        EXPECT_TRUE(button->interactable());
        good.buy();
        // This call comes with 0 left, so a purchase that went through unpaid would show as before
        // + 2.
        good.buy();
        EXPECT_EQ(good.held(), before + 1);
        EXPECT_EQ(save().currency(), 0);
        EXPECT_EQ(The<StoreCurrencyPanelController>().textCurrency->text(), "0 CR");
    }
}

TEST_F(StoreTest, TopLevelAndFullStackCostNothingMore) {
    save().AddCurrency(100'000);
    auto& upgrade = The<UpgradeItemDetailsPanelController>();
    const int limit = upgrade.selectedListItem()->data()->levelLimit();
    // Buys exactly as many upgrades as are missing to the limit, one level a call, so the next
    // call is the first one too many.
    for (int level = Health(); level < limit; ++level) upgrade.Upgrade();
    // Leaves the stack one short of 99, so the first purchase below still fits and the second
    // doesn't.
    save().playerInventory().AddItem("HealthPack", 98 - Owned("HealthPack"));
    // Taken after the upgrades are paid for, so the last check sees only what follows: 0 for the
    // refused upgrade, 100 for the first pack and 0 for the second.
    const int wallet = save().currency();

    upgrade.Upgrade();
    EXPECT_EQ(Health(), limit);
    EXPECT_EQ(upgrade.textCost->text(), "-");
    EXPECT_TRUE(upgrade.labelMaxLevel->isActive());

    auto& item = The<ConsumableItemDetailsPanelController>();
    item.Buy();
    item.Buy();
    EXPECT_EQ(item.textStock->text(), "99");
    EXPECT_EQ(save().currency(), wallet - 100);
}

TEST_F(StoreTest, CostumeIsPaidForOnceAndTakesTheOtherOneOff) {
    save().AddCurrency(5000);
    OpenTab("CostumeTab");
    auto& list = The<CostumeListController>();
    const auto isWorn = [&](int row) { return list.listItems().at(row).As<CostumeListItem>()->isEquipped(); };
    const Vec3 place = Named("Model")->position();
    list.SelectListItem(1);
    EXPECT_FALSE(Named("Wear"));

    Click("BuyCostume");
    The<CostumeDetailsPanelController>().Buy();
    Click("Done");
    // 5000 - 1500: the direct call after the click found the costume already owned and took
    // nothing.
    EXPECT_EQ(save().currency(), 3500);
    EXPECT_FALSE(Named("BuyCostume"));
    EXPECT_LT(Distance(Named("Model")->position(), place), 0.01f);
    // Buying alone doesn't dress the hero; that takes the click on Wear below.
    EXPECT_TRUE(isWorn(0));

    Click("Wear");
    EXPECT_TRUE(isWorn(1) && !isWorn(0));
    Click("Dunmo");
    Click("Tavro");
    EXPECT_TRUE(list.listItems().at(1)->isSelected());
}

TEST_F(StoreTest, AnotherHeroBringsOtherUpgradesButTheSameItems) {
    EXPECT_FALSE(Named("Serrin"));
    EXPECT_THAT(Rows<UpgradeItemListController>(), ElementsAre("Health", "Yoyo Blast"));
    The<ConsumableItemListController>().SelectListItem(2);
    save().UnlockGadget(GadgetId::ForceBarrier);
    const Vec3 spotlight = Named("Tavro")->position();
    const Vec3 seat = Named("Dunmo")->position();

    // Only 0.1 s passes here, so the next click lands in the middle of the move and is ignored.
    // The rows and places checked below belong to Dunmo.
    Click("Dunmo", 0.1s);
    Click("Pirel");  // Too soon: the portraits are still moving.
    EXPECT_THAT(Rows<UpgradeItemListController>(), ElementsAre("Health", "Power Gloves", testing::_));
    EXPECT_TRUE(The<ConsumableItemListController>().listItems().at(2)->isSelected());
    // The two portraits have traded places. Adding both distances lets one bound cover the pair.
    EXPECT_LT(Distance(Named("Dunmo")->position(), spotlight) + Distance(Named("Tavro")->position(), seat), 0.01f);
}

TEST_F(StoreTest, PurchaseNeedsAYesAndOnlyAdRemovalSellsOut) {
    static_cast<LocalStore&>(PurchaseService::current()).behaviour = StandIn::Behaviour::Accept;
    Click("GetCrons");
    const auto& rows = The<IAPStoreProductListController>().listItems();
    // Presses the buy button of a row and returns the question then on screen. Nothing is paid
    // until the test answers it with ButtonYes or ButtonNo.
    const auto ask = [&](int row) {
        rows.at(row)->buttonBuy->Click();
        RunFor(1s);
        return MessageBox::instance()->GetContentDisplayText();
    };

    EXPECT_EQ(ask(0), "Buy \"Pouch of Crons\" for $0.99?");
    Click("ButtonNo");
    EXPECT_EQ(save().currency(), 0);
    ask(0);
    Click("ButtonYes");
    EXPECT_EQ(The<StoreCurrencyPanelController>().textCurrency->text(), "1000 CR");
    // Crons can be bought again, so this row stays on sale, unlike row 3 below.
    EXPECT_FALSE(rows.at(0)->isSoldOut());

    EXPECT_THAT(ask(3), HasSubstr("Tired of breaks?"));
    Click("ButtonYes");
    EXPECT_TRUE(rows.at(3)->isSoldOut());
    EXPECT_FALSE(rows.at(3)->buttonBuy->object().isActive());
}

TEST_F(StoreTest, ProductRowSellsTheCheapestOfferAndShowsTheSaving) {
    const auto offer = [](std::string_view id) { return IAPManager::instance()->GetProductInfo(id); };
    const auto unpriced = std::make_shared<IAPProductInfo>();
    const auto row = Place("Store/Product")->Get<IAPStoreProductListItem>();

    // The unpriced offer comes first and the cheapest third, so the row can't simply take the
    // first one or read a missing price as the lowest. The saving is 1 - 0.99 / 5.99, about 0.835,
    // shown as 83 %.
    row->Initialize({unpriced, offer("crons_vault"), offer("crons_pouch"), offer("crons_case")});
    EXPECT_EQ(row->textProductPrice->text(), "$0.99");
    EXPECT_EQ(row->textOriginalPrice->text(), "$5.99");
    EXPECT_EQ(row->textDiscountPercentage->text(), "-83 %");

    // Without a single price there is nothing to compare, so the row shows its waiting text and
    // hides the original price.
    row->Initialize({unpriced});
    EXPECT_EQ(row->textProductPrice->text(), "loading...");
    EXPECT_FALSE(row->isProductMetadataLoaded() || row->labelOriginalPrice->isActive());
}

}  // namespace
}  // namespace kova
