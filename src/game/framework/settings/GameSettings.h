#pragma once

#include <map>
#include <variant>

#include "engine/core/AppState.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "game/framework/settings/PrefsAccess.h"

namespace kova {

/// The settings that a player can change.
class GameSettings {
public:
    /// Each is stored as a preference under its own name.
    enum class Field {
        MusicVolume,             ///< float, 0..1
        SoundVolume,             ///< float, 0..1
        Language,                ///< std::string
        DynamicJoystickControl,  ///< bool
        JoystickSensitivity,     ///< float
        EnableCloudSync,         ///< bool
    };

    static const std::map<Field, std::variant<float, bool, std::string>> defaultValues;

    /// `T` must be the field's own type.
    template <class T>
    static T DefaultOf(Field field) {
        const auto found = defaultValues.find(field);
        return found == defaultValues.end() ? T() : std::get<T>(found->second);
    }
};

/// Reads and writes the settings, and announces every write.
class GameSettingsManager {
public:
    static inline AppState<Event<GameSettings::Field>> SettingsFieldUpdatedEvent;

    template <PreferenceValue T>
    static T Get(GameSettings::Field field) {
        return Get(field, GameSettings::DefaultOf<T>(field));
    }

    template <PreferenceValue T>
    static T Get(GameSettings::Field field, const T& defaultValue) {
        return PrefsAccess::Get(EnumName(field), defaultValue);
    }

    template <PreferenceValue T>
    static void Set(GameSettings::Field field, const T& value) {
        PrefsAccess::Set(EnumName(field), value);
        (*SettingsFieldUpdatedEvent)(field);
    }
};

}  // namespace kova
