#include "game/framework/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/framework/localization/Csv.h"

namespace kova {

namespace {

struct Localization {
    bool isLoaded = false;
    std::vector<std::string> languages;
    LocalizationManager::Table table;
    std::string currentLanguage;
};

AppState<Localization> localization;

Localization& Loaded() {
    if (!localization->isLoaded) LocalizationManager::Initialize();
    return *localization;
}

const std::string* FindText(std::string_view key, std::string_view language) {
    const auto& table = Loaded().table;
    const auto texts = table.find(language);
    if (texts == table.end()) return nullptr;
    const auto text = texts->second.find(key);
    return text == texts->second.end() ? nullptr : &text->second;
}

}  // namespace

const std::vector<std::string>& LocalizationManager::languages() { return Loaded().languages; }
void LocalizationManager::SetLanguages(std::vector<std::string> languages) {
    Loaded().languages = std::move(languages);
}
const LocalizationManager::Table& LocalizationManager::localizationTable() { return Loaded().table; }
void LocalizationManager::SetLocalizationTable(Table table) { Loaded().table = std::move(table); }
const std::string& LocalizationManager::currentLanguage() { return Loaded().currentLanguage; }
void LocalizationManager::SetCurrentLanguage(std::string language) { Loaded().currentLanguage = std::move(language); }

void LocalizationManager::Initialize() {
    // The first load changes no language, so it must not call listeners from the middle of someone's lookup.
    if (!std::exchange(localization->isLoaded, true)) localization->currentLanguage = DefaultLanguage;
    localization->languages.clear();
    localization->table.clear();

    for (const auto& file : Resources::LoadAll<TextAsset>(LocalizationDataInResources)) LoadLocalizationData(*file);
    AddLanguage(DefaultLanguage);
    ChangeLanguage(DefaultLanguage);
}

void LocalizationManager::LoadLocalizationData(std::string_view dataPathInResources) {
    if (const auto file = Resources::Load<TextAsset>(dataPathInResources)) LoadLocalizationData(*file);
}

void LocalizationManager::LoadLocalizationData(const TextAsset& dataAsset) {
    const std::vector<CsvRow> rows = ParseCsv(dataAsset.text);
    if (rows.empty() || rows.front().size() < 2) return;

    const CsvRow& header = rows.front();
    if (header.front() != KeyHeader) return Log::Warning("The header of first column should be: {}", KeyHeader);

    for (const std::string& language : std::span(header).subspan(1)) AddLanguage(language);
    for (const CsvRow& row : std::span(rows).subspan(1)) {
        if (row.empty() || row.front().empty()) continue;
        for (std::size_t column = 1; column < std::min(row.size(), header.size()); ++column) {
            if (!header[column].empty()) Loaded().table[header[column]][row.front()] = row[column];
        }
    }
}

void LocalizationManager::AddLanguage(std::string_view language) {
    if (language.empty() || HasLanguage(language)) return;
    Loaded().languages.emplace_back(language);
    Loaded().table.try_emplace(std::string(language));
}

bool LocalizationManager::HasLanguage(std::string_view language) {
    return std::ranges::find(languages(), language) != languages().end();
}

void LocalizationManager::ChangeLanguage(std::string_view language) {
    if (language == currentLanguage() || !HasLanguage(language)) return;
    Loaded().currentLanguage = language;
    (*LanguageChangedEvent)(std::string(language));
}

bool LocalizationManager::HasKey(std::string_view key) { return HasKey(key, currentLanguage()); }

bool LocalizationManager::HasKey(std::string_view key, std::string_view language) {
    return FindText(key, language) != nullptr;
}

std::string LocalizationManager::Localize(std::string_view key) { return Localize(key, currentLanguage()); }

std::string LocalizationManager::Localize(std::string_view key, std::string_view language) {
    const std::string* text = FindText(key, language);
    return text ? *text : std::string(key);
}

}  // namespace kova
