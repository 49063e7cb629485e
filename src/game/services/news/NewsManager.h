#pragma once

#include "game/framework/Singleton.h"
#include "game/services/news/NewsPanelController.h"

namespace kova {

/// Fetches the game's news for the main menu. The panel shows only if at least one picture arrives.
class NewsManager : public Singleton<NewsManager> {
public:
    static void Describe(TypeBuilder<NewsManager>& type);

    static inline AppState<bool> discountGem;
    static inline AppState<bool> discountCoin;
    static inline AppState<Event<>> gemDiscountDelegate;
    static inline AppState<Event<>> coinDiscountDelegate;
    static inline AppState<TimeSpan> m_timeDelay;  ///< How long the last reply took.

    static const std::string& m_serverKey();
    static bool WasShownToday();  ///< By the device's calendar, in this run or an earlier one.

    Ref<NewsPanelController> newsPanelController;  ///< Without one, nothing is fetched.

    const NewsData& newsData() const { return m_newsData_; }

    void OpenNewsPanel();
    /// For the player's button: when no news can be shown, the panel says so instead of staying away.
    void ShowNews();
    void CloseNewsPanel();
    void RequestData();  ///< Abandons an earlier request that is still under way.

private:
    Routine Request();
    bool ParseDates();
    Routine LoadPictures();
    void NoNews();

    NewsData m_newsData_;
    bool isAskedByPlayer_ = false;
    RoutineHandle requestRoutine_;
};

}  // namespace kova
