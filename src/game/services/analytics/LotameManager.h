#pragma once

#include "game/framework/Singleton.h"

namespace kova {

/// Tells the audience host, if there is one, which segments this device falls into. It outlives scenes.
class LotameManager : public Singleton<LotameManager> {
public:
    /// Empty until the device has answered, and for good if the player doesn't want to be tracked.
    const std::string& mobileDeviceID() const { return mobileDeviceID_; }

    /// What is sent without a device id is dropped, not kept for later.
    static void SendRequest(std::string_view behaviour);
    static void OnAppOpen() { SendRequest("Android_VT3D_App_Open"); }
    static void OnAppLogin() { SendRequest("Android_VT3D_App_Login"); }
    static void OnWatchAds() { SendRequest("Android_VT3D_Watch_Ads"); }
    static void OnIAPPurchase() { SendRequest("Android_VT3D_IAP_Purchase"); }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    std::string mobileDeviceID_;
};

/// Passes watched videos, logins and purchases on to `LotameManager`.
class LotameBehaviour : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace kova
