#include "game/services/ads/DoubleReward.h"

#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/services/ads/MobileAdsManager.h"

namespace kova {

void OfferDoubleReward(DateTime& nextOfferTime, std::string_view prompt, double interval) {
    const Ref<MobileAdsManager> ads = MobileAdsManager::instance();
    if (Time::localDate() <= nextOfferTime || !ads || !ads->HasRewardedVideo()) return;

    MessageBox::instance()->Show(LocalizationManager::Localize(prompt), MessageBoxButtons::YesNo,
                                 [ads, &nextOfferTime, interval](MessageBoxResult answer) {
                                     if (answer != MessageBoxResult::Yes) return;
                                     nextOfferTime = Time::localDate().AddSeconds(interval);
                                     ads->ShowRewardedVideo(RewardedAdsPurpose::DoubleReward);
                                 });
}

}  // namespace kova
