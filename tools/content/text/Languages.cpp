// Texts are written with their translations side by side, and split up here.
#include "content/text/Languages.h"

#include "content/Importer.h"
#include "engine/core/Text.h"
#include "engine/io/ReflectedValues.h"
#include "engine/io/Resources.h"
#include "engine/io/Xml.h"

namespace kova {
namespace {

// Stands in a resource path for the language's name, such as English, and not for its code.
constexpr std::string_view kLanguageMark = "{language}";

// One language is enough to count as translated, so that InLanguage can then complain about those
// that are missing.
bool IsTranslated(const Value& value) {
    return std::ranges::any_of(kLanguages,
                               [&](const Language& language) { return value.Find(language.code) != nullptr; });
}

void AddText(Output& output, std::string_view path, std::string text) {
    TextAsset asset;
    asset.text = std::move(text);
    output.AddAsset(path, asset);
}

// Quotes a cell only if it has a comma, quote or line break in it, and doubles the quotes inside:
// Hi, "you" becomes "Hi, ""you""". RequireText relies on keys being written by this same function.
std::string CsvCell(std::string_view text) {
    if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
    return '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

// Makes one table of each source, with the header Key,English,Spanish and a row for each key.
void ImportTable(Source& source, Output& output) {
    std::string table = "Key";
    for (const Language& language : kLanguages) table += fmt::format(",{}", language.name);

    for (const auto& [key, texts] : source.yaml().members()) {
        output.Try([&] {
            if (!IsTranslated(texts)) texts.Fail("Expected {en: ..., es: ...}.");
            const Value& first = *source.FindDefinition(".texts.yaml", key);
            std::string row = "\n" + CsvCell(key);
            for (const Language& language : kLanguages) {
                const std::string text = InLanguage(texts, language).AsString();
                // A key may stand in several sources as long as its texts agree in every language.
                // Otherwise the text would depend on which table is asked.
                if (text != InLanguage(first, language).AsString()) {
                    texts.Fail(fmt::format("'{}' has another text in {}.", key, first.origin.file));
                }
                row += "," + CsvCell(text);
            }
            // Added last, so that a key with a mistake leaves no half row behind.
            table += row;
        });
    }
    AddText(output, "LocalizationData/" + source.resourcePath(), table + "\n");
}

// A localizer without a key passes.
void CheckTextKey(const Value& fields) {
    if (const Value& key = fields["key"]; !key.isNull()) RequireText(key.AsString(), key);
}

KOVA_CONTENT_CHECK({.className = "UITextLocalizer", .check = CheckTextKey});

std::string RecordAsXml(Value fields, const TypeInfo& declared, Output& output) {
    const TypeInfo* type = &declared;
    // "type" picks a subclass, unless the declared class has a field of that name, in which case
    // it is ordinary data. Taking it out keeps it from being read as a field below.
    if (fields.Find("type") && !declared.FindField("type")) {
        const Value subclass = fields.Take("type");
        type = TypeInfo::Find(subclass.AsString());
        if (!type) FailUnknownClass(subclass.AsString(), subclass);
        if (!type->IsA(declared)) subclass.Fail(fmt::format("{} is no kind of {}.", type->name, declared.name));
    }

    output.CheckNamesIn(*type, fields);
    // Each field on its own first, so that every mistake of the record is reported, not only the first. The whole
    // record then fails with the first of them again, which is reported once.
    for (const Value::Member& member : fields.members()) {
        output.Try([&] {
            const Box scratch(*type);
            ReadValue(Value::Map({member}), scratch.get());
        });
    }

    const Box record(*type);
    ReadValue(fields, record.get());
    // Written as the declared class even when the record is of a subclass. ListAsXml searches for
    // the element by that name.
    return Xml::Write(record.get(), declared);
}

std::string ListAsXml(const Value& items, const TypeInfo& type, Output& output) {
    std::string xml = fmt::format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOf{}>", type.name);
    for (const Value& item : items.items()) {
        const std::string document = RecordAsXml(item, type, output);
        // Drops what comes before the record's root element, since the list has its own XML
        // header.
        xml += document.substr(document.find("<" + type.name));
    }
    return xml + fmt::format("</ArrayOf{}>\n", type.name);
}

// Takes three shapes: plain text, used as it stands; {record: Class, ...} with the fields beside
// it; and {listOf: Class, items: [...]}.
std::string DocumentOf(Value definition, Output& output) {
    if (!definition.isMap()) return definition.AsString();

    const bool isList = definition.Find("listOf") != nullptr;
    if (!isList) definition.Require("record");
    const Value className = definition.Take(isList ? "listOf" : "record");
    const TypeInfo* type = TypeInfo::Find(className.AsString());
    if (!type) FailUnknownClass(className.AsString(), className);
    if (!isList) return RecordAsXml(definition, *type, output);

    definition.AllowOnly({"items"});
    return ListAsXml(definition["items"], *type, output);
}

// A path such as "Dialog/Data/{language}/Intro" gives one asset under English and one under
// Spanish, each with its own side of the texts. Without the mark the definition is compiled once
// and not split by language.
void ImportRecords(Source& source, Output& output) {
    for (const auto& [path, definition] : source.yaml().members()) {
        output.Try([&] {
            if (path.find(kLanguageMark) == std::string::npos)
                return AddText(output, path, DocumentOf(definition, output));
            for (const Language& language : kLanguages) {
                AddText(output, ReplaceAll(path, kLanguageMark, language.name),
                        DocumentOf(InLanguage(definition, language), output));
            }
        });
    }
}

}  // namespace

void RequireText(const std::string& key, const Value& where) {
    // The key must fill the whole first cell, from the line break before it to the comma after it,
    // so "Play" is not found in "Play_Title". The header row has no line break before it and so
    // never counts as a text.
    const std::string wanted = CsvCell(key) + ",";
    std::vector<std::string> known;
    for (const Asset<TextAsset>& table : Resources::LoadAll<TextAsset>("LocalizationData")) {
        if (table->text.find('\n' + wanted) != std::string::npos) return;
        // Gathered for the suggestion in the message, should no table have the key.
        for (const std::string& row : Split(table->text, '\n')) known.push_back(row.substr(0, row.find(',')));
    }
    where.Fail(fmt::format("There is no text '{}'.{}", key, DidYouMean(key, known)));
}

void RequireDialog(const Value& name) {
    // Looks under the first language alone. ImportRecords writes a path with {language} in it for
    // all languages together.
    const std::string folder = fmt::format("Dialog/Data/{}", kLanguages[0].name);
    if (Resources::Load<TextAsset>(folder + '/' + name.AsString())) return;

    std::vector<std::string> known;
    for (const Asset<TextAsset>& dialog : Resources::LoadAll<TextAsset>(folder)) known.push_back(dialog->name());
    name.Fail(fmt::format("There is no dialog '{}'.{}", name.AsString(), DidYouMean(name.AsString(), known)));
}

// A tutorial is known by its title: "Merge" needs the text "Merge_Title".
void RequireTutorial(const Value& name) { RequireText(name.AsString() + "_Title", name); }

// Gives the same paths that ImportRecords writes for a path with the mark.
std::vector<std::string> PathsInEveryLanguage(const std::string& path) {
    if (path.find(kLanguageMark) == std::string::npos) return {path};

    std::vector<std::string> paths;
    for (const Language& language : kLanguages) paths.push_back(ReplaceAll(path, kLanguageMark, language.name));
    return paths;
}

// Descends through lists and maps until it meets a translated map, which is replaced whole by the
// language's side. Other values come back as they are.
Value InLanguage(const Value& value, const Language& language) {
    if (IsTranslated(value)) {
        for (const auto& [code, text] : value.members()) {
            // In {en: Hello, friend, es: Hola} YAML reads "friend" as a key of its own, which ends
            // up here.
            if (std::ranges::find(kLanguages, code, &Language::code) != kLanguages.end()) continue;
            text.Fail(fmt::format("'{}' is no language. A text with a comma needs quotes.", code));
        }
        if (value[language.code].isNull())
            value.Fail(fmt::format("This text lacks its {} ({}).", language.name, language.code));
        return value[language.code];
    }

    Value result = value;
    if (result.isList()) {
        for (Value& item : result.items()) item = InLanguage(item, language);
    } else if (result.isMap()) {
        for (Value::Member& member : result.members()) member.value = InLanguage(member.value, language);
    }
    return result;
}

KOVA_IMPORTER({".texts.yaml", ImportTable});
KOVA_IMPORTER({".records.yaml", ImportRecords});

}  // namespace kova
