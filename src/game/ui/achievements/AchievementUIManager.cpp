/*
 * Queues completed achievements and shows them on one banner, one after another. A completion
 * event puts an id in the queue and starts the banner routine if none is running. The routine
 * works through the queue and waits for the banner to close before it takes the next id.
 */
#include "game/ui/achievements/AchievementUIManager.h"

#include "engine/core/Text.h"
#include "engine/platform/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/achievements/AchievementManager.h"
#include "game/services/ApplicationInfo.h"

namespace kova {

KOVA_TYPE(AchievementBannerController, UIViewController) { KOVA_FIELDS(imageIcon, textName); }

void AchievementBannerController::Show(AchievementId id) {
    if (const Asset<Sprite> icon = AchievementManager::LoadAchievementIcon(id)) imageIcon->SetSprite(icon);
    if (const auto achievement = AchievementManager::GetAchievementData(id))
        textName->SetText(ToUpper(achievement->localizedName()));
    Show();
}

KOVA_TYPE(AchievementUIManager, Component) { KOVA_FIELDS(achievementBannerController); }

void AchievementUIManager::OnCreate() {
    AchievementManager::AchievementCompletedEvent->Subscribe(this, &AchievementUIManager::OnAchievementCompleted);
}

void AchievementUIManager::Tick() {
    // Lets a developer look at the banner.
    if (ApplicationInfo::IsDebug && Input::WentDown(Key::L))
        AchievementManager::OnAchievementCompleted(AchievementId::CompleteLevels_Easy);
}

void AchievementUIManager::OnAchievementCompleted(AchievementId id) {
    pendingCompletedAchievementIds_.push_back(id);
    // A running routine looks at the queue again after each close, so it picks up this id by
    // itself. A second routine would have two loops driving the same banner.
    if (!isShowingBanner()) banners_ = Start(ShowBanners());
}

Routine AchievementUIManager::ShowBanners() {
    while (!pendingCompletedAchievementIds_.empty()) {
        achievementBannerController->Show(pendingCompletedAchievementIds_.front());
        // Taken out before the wait, so the queue holds just the ids still to be shown.
        pendingCompletedAchievementIds_.pop_front();
        co_await achievementBannerController->WaitForClosed();
    }
}

}  // namespace kova
