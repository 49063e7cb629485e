/*
 * Sends the player to the store for the platform in the online settings: an app id link on
 * Android, a page on iPhone, nothing elsewhere.
 */
#include "game/services/ApplicationInfo.h"

#include "engine/platform/Links.h"
#include "game/services/OnlineSettings.h"

namespace kova {

std::string ApplicationInfo::version() { return "1.0.0"; }

void ApplicationInfo::GoToAppStoreLink() {
    const OnlineSettings& settings = *OnlineSettings::current;
    if (settings.platform == DevicePlatform::Android) Links::Open("market://details?id=" + settings.androidAppId);
    if (settings.platform == DevicePlatform::IPhone) Links::Open(settings.iPhoneStorePage);
}

}  // namespace kova
