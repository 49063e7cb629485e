#pragma once

#include "game/framework/views/UIViewController.h"
#include "game/services/news/NewsData.h"

namespace kova {

class Image;
class Label;
class Texture;

/// One card of the news. It counts down to its event's start or end, and keeps the event's discounts on in between.
class NewsUI : public Component {
public:
    static void Describe(TypeBuilder<NewsUI>& type);

    Ref<Image> m_newsImage;
    Ref<Label> m_timeText;

    const News& newsData() const { return m_newsData_; }
    void SetNewsData(News news);

    void UpdateEventTime();
    void DisablePanel() { object().SetActive(false); }
    void EnableUIPanel() { object().SetActive(true); }

private:
    void ShowInterval(std::string_view format, TimeSpan interval);
    void SetDiscounts(bool areOn) const;

    News m_newsData_;
};

/// Shows the news, one card to a page.
class NewsPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<NewsPanelController>& type);

    Ref<NewsUI> newsListItem;
    Ref<SceneObject> scrollSnap;
    Ref<SceneObject> content;
    Ref<SceneObject> emptyNotice;               ///< Says that there is no news.
    std::vector<Ref<SceneObject>> pageButtons;  ///< Hidden while there are no pages.

    const std::vector<Ref<NewsUI>>& NewsListItems() const { return newsListItems_; }
    void GenerateList(News& news, const Asset<Texture>& image);

    void Show() override;
    void ShowEmpty();  ///< Opens without cards, saying that there is no news.
    void Close() override;

private:
    void ShowPageControls(bool hasPages);

    std::vector<Ref<NewsUI>> newsListItems_;
};

}  // namespace kova
