/*
 * Checks what the game reports to the outside: analytics events, requests to the audience host and
 * local notifications. Each is judged by what arrives at the far end, namely the analytics file,
 * the impostor's request log and the list of pending notifications. The fixture is OnlineTest
 * under another name and does not start the managers, so each test boots when its services and
 * settings call for it.
 */
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "game/services/OnlineTest.h"
#include "game/services/analytics/CustomAnalyticsManager.h"
#include "game/services/analytics/LotameManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/social/FacebookGameServicesManager.h"
#include "providers/analytics/LocalAnalytics.h"
#include "providers/device/LocalDevice.h"
#include "providers/social/LocalSocialNetwork.h"

namespace kova {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using enum StandIn::Behaviour;

using ReportingTest = OnlineTest;

TEST_F(ReportingTest, LevelsAndPurchasesReachTheAnalyticsFileAndSecretsDoNot) {
    StartManagers();
    CustomAnalyticsManager::SendLevelCompletedEvent(12, 61.5f, 2);
    IAPManager::instance()->BuyProduct("crons_case");
    Tap("Accept");
    Settle();

    const std::string lines = *Files::Read(static_cast<LocalAnalytics&>(AnalyticsService::current()).file());
    // A completed level is reported twice, under a general name and under one with its number. The
    // time 61.5 is exact in binary, so it is written without rounding digits.
    for (const char* part : {R"("Level Completed","parameters":{"level":12,"playTime":61.5,"revivalCount":2})",
                             R"("Level Completed 12","parameters":{"level":12,"playTime":61.5,"revivalCount":2})",
                             R"({"productId":"crons_case","price":2.99,"currency":"USD"})",
                             R"("fb_transaction_id":"test-1")", "Social App Activated"}) {
        EXPECT_THAT(lines, HasSubstr(part));
    }
    const OnlineSettings& keys = *OnlineSettings::current;
    for (const std::string& secret :
         {keys.audiencePublisherSecret, keys.installConversionLabel, keys.adsAppKeyAndroid}) {
        EXPECT_THAT(lines, Not(HasSubstr(secret)));
        EXPECT_FALSE(WasLogged(secret));
    }
}

TEST_F(ReportingTest, TheAudienceHostHearsOnlyOfADeviceThatMayBeTracked) {
    // Normal comes last, because the check at the top of each turn covers the turns before it:
    // nothing may have been sent after Cancel, Fail or Hang.
    for (const StandIn::Behaviour behaviour : {Cancel, Fail, Hang, Normal}) {
        EXPECT_TRUE(impostorRequests().empty());
        Restart();
        OnlineSettings::current->audienceHost = impostorUrl;
        // The services are installed after the restart and before the managers are placed, so the
        // managers start with these behaviours.
        AdvertisingIdService::Install<LocalAdvertisingId>().behaviour = behaviour;
        SocialService::Install<LocalSocialNetwork>().behaviour = Cancel;
        Place("Managers/Services");
        LotameManager::OnWatchAds();
        Settle();
        FacebookGameServicesManager::Login();
        Settle();
    }
    const std::string pixel = "/5/c=4630/e=app/mid=[0-9a-f]+/dt=GAID/seg=Android_VT3D_App_";
    // Login is reported although the social network cancels it, and watching ads adds no request.
    EXPECT_THAT(impostorRequests(), ElementsAre(MatchesRegex(pixel + "Open"), MatchesRegex(pixel + "Login")));
}

TEST_F(ReportingTest, OneReminderOfAKindWaitsForItsPreferredTimeAcrossRuns) {
    const DateTime midnight = Time::localDate().date().AddDays(1);
    NotificationManager::ScheduleLocalNotification(NotificationId::DailyReward, midnight.AddDays(5));
    // A second reminder of the same kind replaces the first, even though it is due earlier. The
    // Default one below leaves nothing pending, so one entry remains.
    NotificationManager::ScheduleLocalNotification(NotificationId::DailyReward, midnight);
    NotificationManager::ScheduleLocalNotification(NotificationId::Default, midnight);

    Restart();
    const auto& pending = NotificationService::Install<LocalNotifications>().pending();
    ASSERT_EQ(pending.size(), 1);
    // The reminder asked for at midnight is moved by 9.5 * 3600 = 34,200 seconds, to 9:30.
    EXPECT_EQ(pending[0].due, midnight.AddSeconds(9.5 * 3600));

    // Starting 3 seconds early, the checks fall 1 second before the due time, 2 seconds after it
    // and 7 seconds after it.
    Clock::Get().SetDate(pending[0].due.AddSeconds(-3));
    RunFor(2s);
    EXPECT_FALSE(IsShown("Your daily reward is ready"));
    RunFor(3s);
    EXPECT_TRUE(IsShown("Your daily reward is ready"));
    RunFor(5s);
    EXPECT_FALSE(IsShown("Your daily reward is ready"));
    EXPECT_TRUE(pending.empty());
}

}  // namespace
}  // namespace kova
