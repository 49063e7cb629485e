#pragma once

#include "game/framework/Singleton.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class NewsUI;
class PageView;

/// Shows the news, one card to a page.
class NewsPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<NewsPanelController>& type);

    Ref<NewsUI> newsListItem;
    Ref<PageView> scrollSnap;
    Ref<SceneObject> content;

    void Show() override;
    void Close() override;

private:
    std::vector<Ref<NewsUI>> newsListItems_;
};

/// Fetches the game's news for the main menu.
class NewsManager : public Singleton<NewsManager> {
public:
    static void Describe(TypeBuilder<NewsManager>& type);

    static inline AppState<bool> discountGem;
    static inline AppState<bool> discountCoin;
    static inline AppState<Event<>> gemDiscountDelegate;
    static inline AppState<Event<>> coinDiscountDelegate;

    Ref<NewsPanelController> newsPanelController;  ///< Without one, nothing is fetched.

    void OpenNewsPanel();
    void CloseNewsPanel();
    void RequestData();
};

}  // namespace kova
