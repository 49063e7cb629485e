/*
 * Registers the settings and the platform names for reflection, and defines the shared `current`
 * that the services read.
 */
#include "game/services/OnlineSettings.h"

namespace kova {

KOVA_ENUM(DevicePlatform, Android, IPhone, MacOS, Other);

// A setting is known to reflection by this list, so a new field has to be added here too.
KOVA_TYPE(OnlineSettings) {
    KOVA_FIELDS(gameServer, newsFolder, imageFolder, cloudStorageHost, testBundleHost, testNewsFolder, testImageFolder,
                datasetTimeout, audienceHost, socialHost, platform, androidAppId, iPhoneStorePage, newsServerKey,
                eventImageServerKey, audiencePublisherId, audiencePublisherSecret, audienceClient, conversionId,
                installConversionLabel, installConversionValue, adsAppKeyAndroid, adsAppKeyIOS, socialAppAccessToken);
}

AppState<OnlineSettings> OnlineSettings::current;

}  // namespace kova
