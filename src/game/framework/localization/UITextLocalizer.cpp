#include "game/framework/localization/UITextLocalizer.h"

#include "engine/ui/Label.h"
#include "game/framework/settings/GameSettings.h"

namespace kova {

KOVA_TYPE(UITextLocalizer, Component) {
    KOVA_FIELDS(key, targetText_);
    KOVA_METHODS(UpdateText);
}

Ref<Label> UITextLocalizer::targetText() {
    if (!targetText_) targetText_ = Get<Label>();
    return targetText_;
}

void UITextLocalizer::OnCreate() {
    if (!targetText()) return;
    LocalizationManager::LanguageChangedEvent->Subscribe(this, &UITextLocalizer::OnLanguageChanged);
    UpdateText();
}

void UITextLocalizer::UpdateText() {
    if (targetText() && LocalizationManager::HasKey(key)) targetText_->SetText(LocalizationManager::Localize(key));
}

KOVA_TYPE(LocalizationSettingsInitializer, Component) { KOVA_FIELDS(overrideLanguageSetting, language); }

void LocalizationSettingsInitializer::OnCreate() {
    LocalizationManager::ChangeLanguage(
        overrideLanguageSetting ? language : GameSettingsManager::Get<std::string>(GameSettings::Field::Language));
}

}  // namespace kova
