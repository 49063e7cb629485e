/*
 * Builds a card for each item it is given, and switches the panel between pages of cards and the
 * empty notice. GenerateList hands a card its data, which subscribes the card to
 * DateTimeManager::everySecond; each tick then works out its text and discounts anew from the
 * server-based time. The discount flags live in NewsManager and are shared between cards. The
 * panel keeps its cards until Close or ShowEmpty destroys them.
 */
#include "game/services/news/NewsPanelController.h"

#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRect.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/services/news/DateTimeManager.h"
#include "game/services/news/NewsManager.h"

namespace kova {
namespace {

// Cards call this on each tick of a running event, but listeners hear only of a change: false to
// true raises the event, true to true does not.
void SetDiscount(bool& flag, bool isOn, const Event<>& changed) {
    if (std::exchange(flag, isOn) != isOn) changed();
}

}  // namespace

KOVA_TYPE(NewsUI, Component) { KOVA_FIELDS(m_newsImage, m_timeText); }

void NewsUI::SetNewsData(News news) {
    m_newsData_ = std::move(news);
    if (m_newsImage) m_newsImage->SetSprite(m_newsData_.m_sprite);
    DateTimeManager::everySecond->Subscribe(this, &NewsUI::UpdateEventTime);
}

void NewsUI::UpdateEventTime() {
    // A card without a time label does nothing here, and so leaves the discounts alone too.
    if (!m_timeText) return;

    const DateTime now = DateTimeManager::instance()->CurrentDateTime();
    // The start belongs to the event and the end does not. For an event from 10:00 to 12:00, the
    // discounts are on at 10:00:00, and at 12:00:00 they go off and the card is hidden. Before the
    // start, the flags are not touched.
    if (m_newsData_.m_endDateTime <= now) {
        SetDiscounts(false);
        DisablePanel();
    } else if (m_newsData_.m_startDateTime > now) {
        ShowInterval("NewsStartsIn", m_newsData_.m_startDateTime - now);
    } else {
        SetDiscounts(true);
        ShowInterval("NewsEndsIn", m_newsData_.m_endDateTime - now);
    }
}

void NewsUI::ShowInterval(std::string_view format, TimeSpan interval) {
    // The localised format receives days, hours, minutes and seconds, in that order.
    m_timeText->SetText(Format(LocalizationManager::Localize(format), interval.days(), interval.hours(),
                               interval.minutes(), interval.seconds()));
}

void NewsUI::SetDiscounts(bool areOn) const {
    if (m_newsData_.discountsGems()) SetDiscount(*NewsManager::discountGem, areOn, *NewsManager::gemDiscountDelegate);
    if (m_newsData_.discountsCoins())
        SetDiscount(*NewsManager::discountCoin, areOn, *NewsManager::coinDiscountDelegate);
}

KOVA_TYPE(NewsPanelController, UIViewController) {
    KOVA_FIELDS(newsListItem, scrollSnap, content, emptyNotice, pageButtons);
}

void NewsPanelController::GenerateList(News& news, const Asset<Texture>& image) {
    const Ref<NewsUI> card = Instantiate(newsListItem, {.parent = content});
    // The sprite must be set before SetNewsData, which takes the item by value: a later change
    // would not reach the card. As the item is a reference, the caller's own copy gets the sprite
    // as well.
    news.m_sprite = MakeAsset<Sprite>(image, card->m_newsImage->Get<UIRect>()->pivot());
    card->SetNewsData(news);
    newsListItems_.push_back(card);
}

void NewsPanelController::Show() {
    UIViewController::Show();
    if (scrollSnap) scrollSnap->SetActive(true);
    ShowPageControls(true);
}

void NewsPanelController::ShowEmpty() {
    // The exchange empties the list before the first card is destroyed, so NewsListItems holds no
    // card that is on its way out.
    for (const Ref<NewsUI>& card : std::exchange(newsListItems_, {})) card->object().Destroy();
    UIViewController::Show();
    if (scrollSnap) scrollSnap->SetActive(false);
    ShowPageControls(false);
}

void NewsPanelController::ShowPageControls(bool hasPages) {
    if (emptyNotice) emptyNotice->SetActive(!hasPages);
    for (const Ref<SceneObject>& button : pageButtons) {
        if (button) button->SetActive(hasPages);
    }
    // The pager then keeps only the arrows that lead to a card.
    const Ref<PageView> pager = scrollSnap ? scrollSnap->Get<PageView>() : Ref<PageView>();
    // Skipped for the empty notice, which has no page to jump to.
    if (hasPages && pager) pager->JumpToPage(0);
}

void NewsPanelController::Close() {
    for (const Ref<NewsUI>& card : std::exchange(newsListItems_, {})) card->object().Destroy();
    if (scrollSnap) scrollSnap->SetActive(false);
    UIViewController::Close();
}

}  // namespace kova
