/*
 * These components each start one job of the shared AnalyticsService on their first frame: event
 * collection, audience measurement and conversion tracking. The last two take their ids and labels
 * from OnlineSettings::current, so the settings must be in place by then. None of them keeps any
 * state.
 */
#include "game/services/analytics/AnalyticsStarters.h"

#include "game/services/OnlineSettings.h"
#include "providers/analytics/AnalyticsService.h"

namespace kova {

KOVA_PLAIN_TYPE(AppAnalyticsStarter, Component);
KOVA_PLAIN_TYPE(AudienceMeasurementStarter, Component);
KOVA_PLAIN_TYPE(ConversionTrackingStarter, Component);

void AppAnalyticsStarter::OnFirstFrame() {
    // The rest happens in the callback, once the dependency check has answered. A status other
    // than Available is only logged.
    AnalyticsService::current().CheckAndFixDependencies([](DependencyStatus status) {
        AnalyticsService::current().SetCollectionEnabled(true);
        if (status != DependencyStatus::Available)
            Log::Warning("Could not resolve all Firebase dependencies: {}", EnumName(status));
    });
}

void AudienceMeasurementStarter::OnFirstFrame() {
    const OnlineSettings& settings = *OnlineSettings::current;
    AnalyticsService::current().StartAudienceMeasurement(settings.audiencePublisherId,
                                                         settings.audiencePublisherSecret);
}

void ConversionTrackingStarter::OnFirstFrame() {
    const OnlineSettings& settings = *OnlineSettings::current;
    // One conversion id from the settings serves both Android and iPhone.
    AnalyticsService::current().StartConversionTracking({.androidId = settings.conversionId,
                                                         .iPhoneId = settings.conversionId,
                                                         .installLabel = settings.installConversionLabel,
                                                         .installValue = settings.installConversionValue});
}

}  // namespace kova
