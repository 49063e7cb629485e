/*
 * Connects two settings panels to the stored game settings. On activation each panel copies the
 * stored values into its controls, and the handlers write each change straight back, so there is
 * no separate step to apply them. The language is the one setting with state of its own here:
 * selectedLanguageIndex_ is a position in the localisation manager's list, while the settings
 * store the language itself. Stepping and direct choice both go through ChangeLanguage, which
 * updates the label, the setting and the running game together.
 */
#include "game/ui/menus/SettingsPanels.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/data/cloud/GameDataCloudSyncManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/settings/GameSettings.h"

namespace kova {
namespace {

using Field = GameSettings::Field;

// Gives -1 for a language that is not in the list, such as a stored one that is no longer offered.
int IndexOfLanguage(std::string_view language) {
    const std::vector<std::string>& languages = LocalizationManager::languages();
    const auto found = std::ranges::find(languages, language);
    return found == languages.end() ? -1 : int(found - languages.begin());
}

}  // namespace

KOVA_TYPE(SettingsPanelController, UIViewController) {
    KOVA_FIELDS(sliderVolumeMusic, sliderVolumeSound, toggleCloudSync, textLanguage);
    KOVA_METHODS(OnVolumeSliderValueChanged, OnToggleCloudSyncValueChanged, ChangePreviousLanguage, ChangeNextLanguage,
                 ChangeLanguage);
}

void SettingsPanelController::ActivateView() {
    UIViewController::ActivateView();
    sliderVolumeMusic->SetValue(GameSettingsManager::Get<float>(Field::MusicVolume));
    sliderVolumeSound->SetValue(GameSettingsManager::Get<float>(Field::SoundVolume));
    toggleCloudSync->SetIsOn(GameSettingsManager::Get<bool>(Field::EnableCloudSync));

    const int stored = IndexOfLanguage(GameSettingsManager::Get<std::string>(Field::Language));
    // Falls back to the default language for display only; the stored setting stays as it is until
    // the player picks another.
    ShowLanguage(stored >= 0 ? stored : IndexOfLanguage(LocalizationManager::DefaultLanguage));
}

void SettingsPanelController::OnVolumeSliderValueChanged(Slider& sender) {
    // Both sliders share this handler, and the sender tells which volume to store.
    if (sliderVolumeMusic == sender) GameSettingsManager::Set(Field::MusicVolume, sender.value());
    if (sliderVolumeSound == sender) GameSettingsManager::Set(Field::SoundVolume, sender.value());
}

void SettingsPanelController::OnToggleCloudSyncValueChanged() {
    GameSettingsManager::Set(Field::EnableCloudSync, toggleCloudSync->isOn());
    // Saving is what sends the record to the cloud.
    if (GameDataCloudSyncManager::enableCloudSync() && GameDataManager::IsGameDataLoaded()) GameDataManager::Save();
}

void SettingsPanelController::StepLanguage(int step) {
    const int count = int(LocalizationManager::languages().size());
    // Adding the count keeps a step back from going below zero: of 4 languages, index 0 with step
    // -1 gives 3, and index 3 with step 1 gives 0. With fewer than two languages there is nothing
    // to step to.
    if (count > 1) ChangeLanguage((selectedLanguageIndex_ + count + step) % count);
}

void SettingsPanelController::ChangeLanguage(int languageIndex) {
    // Checked before anything changes, because ShowLanguage reads the list with at(), which throws
    // on a bad index.
    if (languageIndex < 0 || languageIndex >= std::ssize(LocalizationManager::languages())) return;

    // A copy, so the name stays valid whatever the language change does to the list.
    const std::string language = LocalizationManager::languages()[languageIndex];
    ShowLanguage(languageIndex);
    GameSettingsManager::Set(Field::Language, language);
    LocalizationManager::ChangeLanguage(language);
}

void SettingsPanelController::ShowLanguage(int languageIndex) {
    selectedLanguageIndex_ = languageIndex;
    // Each language goes by its own name for itself, so that a player who is lost in another can find it.
    const std::string& language = LocalizationManager::languages().at(languageIndex);
    textLanguage->SetText(LocalizationManager::Localize(language, language));
}

KOVA_TYPE(ControlSettingsPanelController, UIViewController) {
    KOVA_FIELDS(toggleDynamicControl, toggleStaticControl, sliderSensitivity);
    KOVA_METHODS(UpdateContent, OnSliderSensitivityValueChanged, OnToggleValueChanged, ResetSettings);
}

void ControlSettingsPanelController::ActivateView() {
    UIViewSingleton::ActivateView();
    UpdateContent();
}

void ControlSettingsPanelController::UpdateContent() {
    // One flag stands for both toggles: only the matching one is switched on, and the other is not
    // touched here.
    const bool isDynamic = GameSettingsManager::Get<bool>(Field::DynamicJoystickControl);
    (isDynamic ? toggleDynamicControl : toggleStaticControl)->SetIsOn(true);
    sliderSensitivity->SetValue(GameSettingsManager::Get<float>(Field::JoystickSensitivity));
}

void ControlSettingsPanelController::OnSliderSensitivityValueChanged(Slider& sender) {
    GameSettingsManager::Set(Field::JoystickSensitivity, sender.value());
}

void ControlSettingsPanelController::OnToggleValueChanged(Toggle& sender) {
    // Stores true when the sender is the dynamic toggle and false when it is the static one.
    GameSettingsManager::Set(Field::DynamicJoystickControl, toggleDynamicControl == sender);
}

void ControlSettingsPanelController::ResetSettings() {
    GameSettingsManager::Set(Field::JoystickSensitivity, GameSettings::DefaultOf<float>(Field::JoystickSensitivity));
    GameSettingsManager::Set(Field::DynamicJoystickControl,
                             GameSettings::DefaultOf<bool>(Field::DynamicJoystickControl));
    // Reads the settings back, so that the controls show the defaults just stored.
    UpdateContent();
}

}  // namespace kova
