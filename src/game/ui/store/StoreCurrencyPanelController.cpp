/*
 * Shows the save's formatted currency in a label. The text is redrawn on the first frame, when the
 * purchase handler reports bought currency, and when other code calls UpdateCurrencyDisplay(). It
 * doesn't follow the balance by itself, so a page that spends has to ask for the redraw.
 */
#include "game/ui/store/StoreCurrencyPanelController.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameDataManager.h"
#include "game/services/purchases/IAPManager.h"

namespace kova {

KOVA_TYPE(StoreCurrencyPanelController, Component) {
    KOVA_FIELDS(textCurrency);
    KOVA_METHODS(SetCrons);
}

void StoreCurrencyPanelController::OnFirstFrame() {
    UpdateCurrencyDisplay();

    const Ref<IAPManager> purchases = IAPManager::instance();
    // Without a purchase manager the label still works, but isn't told of bought packs.
    if (!purchases) return;
    if (const auto handler = purchases->productContentHandler.As<CustomIAPProductContentHandler>())
        handler->CurrencyPurchasedEvent.Subscribe(this, &StoreCurrencyPanelController::UpdateCurrencyDisplay);
}

void StoreCurrencyPanelController::UpdateCurrencyDisplay() {
    textCurrency->SetText(GameDataManager::gameData()->formattedCurrencyWithUnit());
}

void StoreCurrencyPanelController::SetCrons(Label& inputField) {
    const std::optional<int> crons = ParseInt(inputField.text());
    if (!crons) return;
    GameDataManager::gameData()->SetCurrency(*crons);
    UpdateCurrencyDisplay();
}

}  // namespace kova
