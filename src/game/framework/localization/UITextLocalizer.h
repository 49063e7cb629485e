#pragma once

#include "engine/scene/Component.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

class Label;

/// Keeps the label on its object in the current language. While the key has no text, the label keeps what it shows.
class UITextLocalizer : public Component {
public:
    static void Describe(TypeBuilder<UITextLocalizer>& type);

    std::string key;

    Ref<Label> targetText();
    void UpdateText();

private:
    void OnCreate() override;
    void OnLanguageChanged() { UpdateText(); }

    Ref<Label> targetText_;
};

/// Switches to the player's language when its scene starts.
class LocalizationSettingsInitializer : public Component {
public:
    static void Describe(TypeBuilder<LocalizationSettingsInitializer>& type);

    bool overrideLanguageSetting = false;  ///< Switches to `language` instead.
    std::string language = LocalizationManager::DefaultLanguage;

private:
    void OnCreate() override;
};

}  // namespace kova
