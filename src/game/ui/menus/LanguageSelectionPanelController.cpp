/*
 * Stores the chosen language in the settings, switches the game to it, records that a choice was
 * made and goes on to the title scene.
 */
#include "game/ui/menus/LanguageSelectionPanelController.h"

#include "game/framework/ProjectConstants.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/settings/GameSettings.h"

namespace kova {

KOVA_TYPE(LanguageSelector, Component) { KOVA_FIELDS(language); }
KOVA_TYPE(LanguageSelectionPanelController, Component) { KOVA_METHODS(SelectLangauge); }

void LanguageSelectionPanelController::SelectLangauge(LanguageSelector& selector) {
    // Sets the flag and tests its old value in one step, so a second tap returns here.
    if (std::exchange(isSelected_, true)) return;

    GameSettingsManager::Set(GameSettings::Field::Language, selector.language);
    LocalizationManager::ChangeLanguage(selector.language);
    PrefsAccess::Set(KeyIsLanguageSelected, true);
    GameSceneManager::GoToScene(ProjectConstants::Scenes::TITLE);
}

}  // namespace kova
