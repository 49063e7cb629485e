#pragma once

#include <deque>

#include "game/data/Ids.h"
#include "game/framework/views/UIViewController.h"

namespace kova {

class Image;
class Label;

/// Announces one achievement. Content must make it close itself.
class AchievementBannerController : public UIViewController {
public:
    static void Describe(TypeBuilder<AchievementBannerController>& type);

    Ref<Image> imageIcon;
    Ref<Label> textName;

    using UIViewController::Show;
    void Show(AchievementId id);
};

/// Shows a banner for each achievement that is completed in its scene, one at a time.
class AchievementUIManager : public Component {
public:
    static void Describe(TypeBuilder<AchievementUIManager>& type);

    Ref<AchievementBannerController> achievementBannerController;

    bool isShowingBanner() const { return banners_.isRunning(); }

    void OnCreate() override;

private:
    void Tick() override;
    void OnAchievementCompleted(AchievementId id);
    Routine ShowBanners();

    std::deque<AchievementId> pendingCompletedAchievementIds_;
    RoutineHandle banners_;
};

}  // namespace kova
