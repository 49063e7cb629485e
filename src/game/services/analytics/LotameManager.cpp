/*
 * Sends the audience host one GET request for each thing the player does that it should know of.
 * LotameManager asks for the advertising id on its first frame and reports the app's opening when
 * it has one. LotameBehaviour ties finished videos, logins and purchases to the static senders,
 * which all end in SendRequest.
 */
#include "game/services/analytics/LotameManager.h"

#include "engine/net/WebRequest.h"
#include "game/services/OnlineSettings.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/social/FacebookGameServicesManager.h"
#include "providers/device/AdvertisingIdService.h"

namespace kova {
namespace {

constexpr char kIdType[] = "GAID";

Routine Ping(std::string url) { co_await WebRequest::Get(url); }

}  // namespace

KOVA_PLAIN_TYPE(LotameManager, Component);
KOVA_PLAIN_TYPE(LotameBehaviour, Component);

void LotameManager::OnCreate() { std::ignore = BecomePersistent(); }

void LotameManager::OnFirstFrame() {
    AdvertisingIdService::current().Request([self = Ref<LotameManager>(this)](const AdvertisingId& answer) {
        // The manager may be gone when the answer comes, hence the Ref. A refusal or an error
        // leaves the id empty, so SendRequest goes on dropping everything.
        if (!self || !answer.isTrackingEnabled || !answer.error.empty()) return;
        self->mobileDeviceID_ = answer.identifier;
        // Must follow the assignment, or SendRequest would find no id and drop it.
        OnAppOpen();
    });
}

void LotameManager::SendRequest(std::string_view behaviour) {
    const OnlineSettings& settings = *OnlineSettings::current;
    const Ref<LotameManager> self = instance();
    if (!self || self->mobileDeviceID_.empty() || settings.audienceHost.empty()) return;

    self->Start(Ping(fmt::format("{}/5/c={}/e=app/mid={}/dt={}/seg={}", settings.audienceHost, settings.audienceClient,
                                 self->mobileDeviceID_, kIdType, behaviour)));
}

void LotameBehaviour::OnFirstFrame() {
    MobileAdsManager::RewardedVideoCompletedEvent->Subscribe(this, &LotameManager::OnWatchAds);
    FacebookGameServicesManager::LoginCompletedEvent->Subscribe(this, &LotameManager::OnAppLogin);
    IAPManager::PurchaseCompletedEvent->Subscribe(this, &LotameManager::OnIAPPurchase);
}

}  // namespace kova
