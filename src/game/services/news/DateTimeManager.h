#pragma once

#include "game/framework/Singleton.h"

namespace kova {

/// A clock that follows the news server rather than the device. It outlives scenes.
class DateTimeManager : public Singleton<DateTimeManager> {
public:
    static inline AppState<bool> m_isParsed;
    /// Raised once a second of scaled time, from the first news reply on. Every new clock clears it, even a spare one.
    static inline AppState<Event<>> everySecond;

    DateTime CurrentDateTime() const { return Time::localDate() - m_differentTimeSpan_; }
    DateTime m_currentDateTime() const { return m_currentDateTime_; }  ///< The server's, when its last reply arrived.

    /// Sets the clock by the news manager's last reply. False, with nothing changed, when its date cannot be read.
    bool ParseDateTime();

    void OnCreate() override;

private:
    Routine UpdateTime();

    DateTime m_currentDateTime_;
    TimeSpan m_differentTimeSpan_;
    RoutineHandle c_updateTime_;
};

}  // namespace kova
