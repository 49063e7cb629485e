/*
 * Supplies the setting names, which serve as preference keys, and their defaults.
 */
#include "game/framework/settings/GameSettings.h"

#include "game/framework/localization/LocalizationManager.h"

namespace kova {

KOVA_ENUM(GameSettings::Field, MusicVolume, SoundVolume, Language, DynamicJoystickControl, JoystickSensitivity,
          EnableCloudSync);

// Each literal fixes the type held, hence 1.f and not 1: DefaultOf throws when asked for another
// type.
const std::map<GameSettings::Field, std::variant<float, bool, std::string>> GameSettings::defaultValues = {
    {Field::MusicVolume, 0.2f},
    {Field::SoundVolume, 1.f},
    {Field::Language, LocalizationManager::DefaultLanguage},
    {Field::DynamicJoystickControl, true},
    {Field::JoystickSensitivity, 0.5f},
    {Field::EnableCloudSync, false},
};

}  // namespace kova
