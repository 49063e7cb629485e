#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Event.h"

namespace kova {

class TextAsset;

/// Every text the player reads, by key and language. The table is loaded from CSV resources on first use.
class LocalizationManager {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;
    using Table = std::map<std::string, Texts, std::less<>>;

    static constexpr char DefaultLanguage[] = "English";
    static constexpr char LocalizationDataInResources[] = "LocalizationData";
    static constexpr char KeyHeader[] = "Key";

    static inline AppState<Event<const std::string&>> LanguageChangedEvent;

    static const std::vector<std::string>& languages();  ///< In order of first appearance.
    static void SetLanguages(std::vector<std::string> languages);
    static const Table& localizationTable();
    static void SetLocalizationTable(Table table);
    static const std::string& currentLanguage();
    static void SetCurrentLanguage(std::string language);  ///< Unchecked and unannounced: see `ChangeLanguage`.

    /// Loads everything again, and goes back to the default language.
    static void Initialize();
    /// Adds one file. Its texts replace any earlier ones with the same key.
    static void LoadLocalizationData(std::string_view dataPathInResources);
    static void LoadLocalizationData(const TextAsset& dataAsset);

    static void AddLanguage(std::string_view language);
    static bool HasLanguage(std::string_view language);
    static void ChangeLanguage(std::string_view language);  ///< Ignores an unknown one, and the current one.

    static bool HasKey(std::string_view key);
    static bool HasKey(std::string_view key, std::string_view language);
    /// The key itself where it has no text, so that a gap shows on screen.
    static std::string Localize(std::string_view key);
    static std::string Localize(std::string_view key, std::string_view language);
};

}  // namespace kova
