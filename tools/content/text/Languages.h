#pragma once

#include <array>

#include "engine/core/Value.h"

namespace kova {

struct Language {
    std::string_view code;  ///< As content writes it.
    std::string_view name;  ///< As the game knows it.
};

inline constexpr std::array<Language, 2> kLanguages{{{"en", "English"}, {"es", "Spanish"}}};

/// `value` with every {en: ..., es: ...} in it replaced by one language's side. Fails where a language is missing.
Value InLanguage(const Value& value, const Language& language);

/// Once every text is compiled: fail at `where` unless the localisation table has this key.
void RequireText(const std::string& key, const Value& where);
/// Dialogs and tutorials go by bare names, since the language is only known during play.
void RequireDialog(const Value& name);
void RequireTutorial(const Value& name);

/// One path for each language where it has {language} in it, and otherwise just itself.
std::vector<std::string> PathsInEveryLanguage(const std::string& path);

}  // namespace kova
