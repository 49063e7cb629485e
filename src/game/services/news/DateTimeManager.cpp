/*
 * Keeps the difference between the device's clock and the server's, measured when a news reply is
 * read, and raises everySecond from a single routine.
 */
#include "game/services/news/DateTimeManager.h"

#include "game/services/news/NewsManager.h"

namespace kova {

KOVA_PLAIN_TYPE(DateTimeManager, Component);

void DateTimeManager::OnCreate() {
    everySecond->Clear();
    std::ignore = BecomePersistent();
}

bool DateTimeManager::ParseDateTime() {
    const std::optional<DateTime> serverTime = DateTime::Parse(NewsManager::instance()->newsData().m_dateTime);
    if (!serverTime) return false;

    // A reply stamped 12:00:00 that took 2 seconds sets the clock to 12:00:02. If the device then
    // says 12:05:02, the stored difference is 5 minutes, which CurrentDateTime subtracts.
    m_currentDateTime_ = *serverTime + *NewsManager::m_timeDelay;
    m_differentTimeSpan_ = Time::localDate() - m_currentDateTime_;
    *m_isParsed = true;
    // Each readable reply comes through here, and a routine left running would raise everySecond
    // twice a second.
    c_updateTime_.Stop();
    c_updateTime_ = Start(UpdateTime());
    return true;
}

Routine DateTimeManager::UpdateTime() {
    for (;;) {
        (*everySecond)();
        co_await Seconds(1);
    }
}

}  // namespace kova
