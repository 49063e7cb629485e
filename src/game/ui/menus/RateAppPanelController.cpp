/*
 * Decides when to ask for a rating, and handles the answer. Two stored preferences drive it: a
 * flag that ends the prompts for good, and the time from which the next one is due.
 * ShouldPromptRateApp reads both, while Rate and Skip write them before the panel closes. Rate
 * also offers to write feedback by e-mail, whatever the number of stars.
 */
#include "game/ui/menus/RateAppPanelController.h"

#include "engine/io/Preferences.h"
#include "engine/platform/Links.h"
#include "engine/ui/Toggle.h"
#include "game/framework/helpers/DateTimeHelper.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/settings/PrefsAccess.h"
#include "game/framework/views/LazyPanel.h"
#include "game/framework/views/MessageBox.h"
#include "game/framework/web/WebUtility.h"
#include "game/services/ApplicationInfo.h"

namespace kova {

namespace {

// Due times are both set and tested with this clock, so they stay comparable.
double Now() { return DateTimeHelper::ConvertDateTimeToUnixTimestamp(Time::localDate()); }

}  // namespace

KOVA_TYPE(RateAppPanelController, UIViewController) {
    KOVA_FIELDS(stars, messageRequestFeedback, feedbackEmailRecipient, feedbackEmailSubject, feedbackEmailBody);
    KOVA_METHODS(OnStarToggleClick, Rate, Skip);
}

Ref<RateAppPanelController> RateAppPanelController::instance() {
    return FindOrInstantiate(*instance_, "UI/RateAppPanel");
}

bool RateAppPanelController::ShouldPromptRateApp() {
    if (!PrefsAccess::Get(KeyShouldPromptRateApp, true)) return false;
    // Without a stored time the wait starts now: a first call at 1000 stores 1600 and returns
    // false, and calls return true from 1600 on.
    if (!Preferences::Has(KeyNextPromptRateAppTime)) SetNextPromptRateAppTimeAfterInterval(ShowUpInterval_Default);
    return Now() >= GetNextPromptRateAppTime();
}

double RateAppPanelController::GetNextPromptRateAppTime() {
    // A stored text that can't be read counts as 600 seconds from now, so the prompt is not due.
    return ParseDouble(Preferences::GetString(KeyNextPromptRateAppTime)).value_or(Now() + ShowUpInterval_Default);
}

void RateAppPanelController::SetNextPromptRateAppTime(double timestamp) {
    Preferences::SetString(KeyNextPromptRateAppTime, FormatNumber(timestamp));
}

void RateAppPanelController::SetNextPromptRateAppTimeAfterInterval(int seconds) {
    SetNextPromptRateAppTime(Now() + seconds);
}

void RateAppPanelController::StopPromptRateApp() { PrefsAccess::Set(KeyShouldPromptRateApp, false); }

void RateAppPanelController::ActivateView() {
    UIViewController::ActivateView();
    SetStarCount(MaxStarCount);
}

void RateAppPanelController::SetStarCount(int count) {
    // At least one star stays lit. With five toggles, a count of 3 turns on indices 0 to 2 and
    // turns off 3 and 4.
    starCount_ = Clamp(count, 1, int(stars.size()));
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetIsOn(i < starCount_);
}

void RateAppPanelController::OnStarToggleClick(Toggle& star) {
    // The third toggle has index 2 and gives 3. One that is not in the list gives the size plus 1,
    // which SetStarCount clamps to all the stars.
    SetStarCount(int(std::ranges::find(stars, Ref(star)) - stars.begin()) + 1);
}

void RateAppPanelController::Rate() {
    // Only a full rating opens the store page and ends the prompts; a lower one puts the next
    // prompt off by 2,628,000 seconds, about 30 days.
    if (starCount_ >= MaxStarCount) {
        StopPromptRateApp();
        ApplicationInfo::GoToAppStoreLink();
    } else {
        SetNextPromptRateAppTimeAfterInterval(ShowUpInterval_AfterFirstRate);
    }
    MessageBox::instance()->Show(LocalizationManager::Localize(messageRequestFeedback), MessageBoxButtons::YesNo,
                                 [self = Ref(this)](MessageBoxResult answer) {
                                     if (answer == MessageBoxResult::Yes) self->RequestEmailFeedback();
                                 });
    Close();
}

void RateAppPanelController::Skip() {
    SetNextPromptRateAppTimeAfterInterval(ShowUpInterval_Default);
    Close();
}

void RateAppPanelController::RequestEmailFeedback() {
    // Localised first and escaped after, since a space or an ampersand in the translated text
    // would otherwise break the mailto link.
    const auto escaped = [](const std::string& key) {
        return DownloadHelper::EscapeURL(LocalizationManager::Localize(key));
    };
    Links::Open(fmt::format("mailto:{}?subject={}&body={}", feedbackEmailRecipient, escaped(feedbackEmailSubject),
                            escaped(feedbackEmailBody)));
}

}  // namespace kova
