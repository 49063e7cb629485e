#pragma once

#include "game/framework/Singleton.h"

namespace kova {

struct IAPProductInfo;

/// Tells the social network when the app comes to the front, and what is bought. It outlives scenes.
class FacebookAnalyticsController : public Singleton<FacebookAnalyticsController> {
public:
    void OnCreate() override;
    void OnAppPause(bool isPaused) override;

private:
    static void ActivateApp();
    void OnIAPPurchaseCompleted(const IAPProductInfo& productInfo, bool validPurchase);
};

}  // namespace kova
