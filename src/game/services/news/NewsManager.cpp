/*
 * Fetches the news in one routine: it posts the request, reads the reply, parses the dates, sets
 * the clock, loads the pictures one after another and shows the panel. The order matters, because
 * DateTimeManager::ParseDateTime reads both m_timeDelay and m_newsData_ from here. A request that
 * fails or yields no cards ends in NoNews, where isAskedByPlayer_ decides between the empty notice
 * and a closed panel.
 */
#include "game/services/news/NewsManager.h"

#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "game/framework/settings/PrefsAccess.h"
#include "game/services/GameServerAPI.h"
#include "game/services/OnlineSettings.h"
#include "game/services/news/DateTimeManager.h"

namespace kova {
namespace {

constexpr char kDayShownKey[] = "NewsDayShown";

// The date alone, without the time, so that WasShownToday can compare two days as text.
std::string Today() { return Time::localDate().date().ToIso(); }

}  // namespace

KOVA_TYPE(News) { KOVA_FIELDS(m_system, m_title, m_type, m_description, m_image, m_start, m_end); }
KOVA_TYPE(NewsData, NetworkRequest) { KOVA_FIELDS(m_dateTime, m_news); }

KOVA_TYPE(NewsManager, Component) {
    KOVA_FIELDS(newsPanelController);
    KOVA_METHODS(OpenNewsPanel, ShowNews, CloseNewsPanel);
}

const std::string& NewsManager::m_serverKey() { return OnlineSettings::current->newsServerKey; }

bool NewsManager::WasShownToday() { return PrefsAccess::Get<std::string>(kDayShownKey) == Today(); }

void NewsManager::OpenNewsPanel() {
    if (newsPanelController) RequestData();
}

void NewsManager::CloseNewsPanel() {
    if (newsPanelController) newsPanelController->Close();
}

void NewsManager::RequestData() {
    // Two requests under way together would both write m_newsData_ and add cards to the same
    // panel.
    requestRoutine_.Stop();
    requestRoutine_ = Start(Request());
}

Routine NewsManager::Request() {
    // Taken before the request is sent, so that the delay covers the whole round trip.
    const DateTime requestDateTime = Time::localDate();
    const WebRequest request =
        WebRequest::Post(GameServerAPI::GetNewsDataUrl() + "GetNewsData.php", GameServerAPI::ScriptForm(m_serverKey()));
    co_await request;
    // Only a status of 0 ends here. Any other reply is judged by its m_state.
    if (request.status() == 0) {
        Log::Error(request.error());
        co_return NoNews();
    }

    *m_timeDelay = Time::localDate() - requestDateTime;
    m_newsData_ = ReadScriptReply<NewsData>(request.text());
    if (m_newsData_.m_state == NetworkRequest::kFailed) {
        Log::Error("State : {}\nMessage : {}", m_newsData_.m_state, m_newsData_.m_message);
        NoNews();
    } else if (m_newsData_.m_state == NetworkRequest::kSuccess) {
        // ParseDates comes first, so the clock is left alone when an item's dates cannot be read.
        if (!ParseDates() || !DateTimeManager::instance()->ParseDateTime()) {
            Log::Error("The news has a date that cannot be read.");
            co_return NoNews();
        }
        co_await LoadPictures();
    } else {
        NoNews();
    }
}

void NewsManager::ShowNews() {
    // Stays set while the request runs, until NoNews uses it up or LoadPictures clears it.
    isAskedByPlayer_ = true;
    OpenNewsPanel();
}

void NewsManager::NoNews() {
    if (!newsPanelController) return;
    // Only a player who asked is told; the news that opens by itself in the menu just stays away.
    std::exchange(isAskedByPlayer_, false) ? newsPanelController->ShowEmpty() : CloseNewsPanel();
}

// One unreadable start or end rejects the whole reply. An empty list passes, and LoadPictures then
// deals with having no cards.
bool NewsManager::ParseDates() {
    for (News& news : m_newsData_.m_news) {
        const std::optional<DateTime> start = DateTime::Parse(news.m_start);
        const std::optional<DateTime> end = DateTime::Parse(news.m_end);
        if (!start || !end) return false;
        news.m_startDateTime = *start;
        news.m_endDateTime = *end;
    }
    return true;
}

Routine NewsManager::LoadPictures() {
    for (std::size_t i = 0; i < m_newsData_.m_news.size(); ++i) {
        // An item without a picture gets no card.
        if (m_newsData_.m_news[i].m_image.empty()) continue;
        const WebRequest request =
            WebRequest::GetPicture(GameServerAPI::GetNewsDataUrl() + m_newsData_.m_news[i].m_image);
        co_await request;

        const Asset<Texture> picture = PictureOf(request);
        // Checked again after the wait, as the panel may have gone in the meantime.
        if (!newsPanelController) co_return;
        // A picture that fails to load costs only its own item; the loop goes on to the next.
        if (picture) newsPanelController->GenerateList(m_newsData_.m_news[i], picture);
    }
    co_await EndOfFrame();
    if (!newsPanelController) co_return;
    if (newsPanelController->NewsListItems().empty()) co_return NoNews();

    // Cleared so that a later request that opens by itself is not taken for the player's.
    isAskedByPlayer_ = false;
    newsPanelController->Show();
    // Recorded only once the panel is showing, so a failed attempt does not count as today's news.
    PrefsAccess::Set(kDayShownKey, Today());
}

}  // namespace kova
