#include "game/services/ads/DoubleReward.h"

#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/services/ads/MobileAdsManager.h"

namespace kova {
namespace {

/// The result views keep their ribbon up over the middle of the screen as their heading; the offer comes up under it,
/// so that the box's own banner does not hide what was won.
constexpr float kBelowTheResultRibbon = 80;

}  // namespace

void OfferDoubleReward(DateTime& nextOfferTime, std::string_view prompt, double interval) {
    const Ref<MobileAdsManager> ads = MobileAdsManager::instance();
    if (Time::localDate() <= nextOfferTime || !ads || !ads->HasRewardedVideo()) return;

    MessageBox::instance()->ShowLowered(kBelowTheResultRibbon, LocalizationManager::Localize(prompt),
                                        MessageBoxButtons::YesNo,
                                        [ads, &nextOfferTime, interval](MessageBoxResult answer) {
                                            if (answer != MessageBoxResult::Yes) return;
                                            nextOfferTime = Time::localDate().AddSeconds(interval);
                                            ads->ShowRewardedVideo(RewardedAdsPurpose::DoubleReward);
                                        });
}

}  // namespace kova
