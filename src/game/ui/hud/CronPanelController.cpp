/*
 * Puts two cron counts on the screen. One shows the number its caller hands it and pulses the
 * label at each call; the other reads the save's currency when its view activates, and on the
 * CurrencyUpdated broadcast if its flag was set by the first frame.
 */
#include "game/ui/hud/CronPanelController.h"

#include "engine/scene/Broadcaster.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameDataManager.h"

namespace kova {

KOVA_TYPE(CronPanelController, Component) {
    KOVA_FIELDS(textCronCount, textCronCountTweenDuration, textCronCountTweenScale, textCronCountTweenCurve);
}

KOVA_TYPE(PlayerCronPanelController, UIViewController) {
    KOVA_FIELDS(textCronCount, shouldUpdateOnCurrencyUpdated);
    KOVA_METHODS(UpdateCronCount);
}

void CronPanelController::SetCronCount(int count) {
    cronCount_ = count;
    textCronCount->SetText(std::to_string(count));

    // A pulse still running is stopped first, or two tweens would scale the same label. The new
    // one starts from 1, wherever the last was cut off.
    pulse_.Kill();
    pulse_ = Tween::Scale(textCronCount->object(), Vec3(textCronCountTweenScale), textCronCountTweenDuration)
                 .From(Vec3(1))
                 .Eased(textCronCountTweenCurve)
                 .InRealTime();
}

void PlayerCronPanelController::SetCronCount(int count) {
    cronCount_ = std::clamp(count, 0, GameData::MaxCurrency);
    textCronCount->SetText(std::to_string(cronCount_));
}

void PlayerCronPanelController::UpdateCronCount() { SetCronCount(GameDataManager::gameData()->currency()); }

void PlayerCronPanelController::OnFirstFrame() {
    if (shouldUpdateOnCurrencyUpdated)
        Broadcaster::On("CurrencyUpdated").Subscribe(this, &PlayerCronPanelController::UpdateCronCount);
}

void PlayerCronPanelController::ActivateView() {
    UIViewController::ActivateView();
    UpdateCronCount();
}

}  // namespace kova
