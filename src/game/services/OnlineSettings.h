#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Reflection.h"

namespace kova {

enum class DevicePlatform { Android, IPhone, MacOS, Other };

/// Every host and key. The app reads them from its settings file. Hosts have no slash at the end; folders have one.
struct OnlineSettings {
    static void Describe(TypeBuilder<OnlineSettings>& type);

    static AppState<OnlineSettings> current;

    std::string gameServer;
    // Each of these is on the game server unless it is given.
    std::string newsFolder;
    std::string imageFolder;
    std::string cloudStorageHost;
    std::string testBundleHost;
    std::string testNewsFolder;
    std::string testImageFolder;

    float datasetTimeout = 10;  ///< Real seconds for which a silent server may hold up the start.

    std::string audienceHost;  ///< Without one, no audience data is sent.
    std::string socialHost = "https://social.example";

    DevicePlatform platform = DevicePlatform::Android;  ///< Decides which store the game speaks to.
    std::string androidAppId = "org.kova.game";
    std::string iPhoneStorePage = "https://store.example/kova";

    // None of these may reach the log.
    std::string newsServerKey = "tulp847";
    std::string eventImageServerKey = "mokaVista904";
    std::string audiencePublisherId = "4718362";
    std::string audiencePublisherSecret = "7c3e9d10b4f25a68e0d1c7b39a4f6e02";
    std::string audienceClient = "4630";
    std::string conversionId = "318067296";
    std::string installConversionLabel = "tRbpQLx7sKdEvmW3jZa";
    std::string installConversionValue = "0.00";
    std::string adsAppKeyAndroid = "5f7e139b";
    std::string adsAppKeyIOS;
    std::string socialAppAccessToken;
};

}  // namespace kova
