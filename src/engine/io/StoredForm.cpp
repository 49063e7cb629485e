/*
 * Keeps edits to the stored form of fields in one process-wide map, keyed by record type and field
 * name, and answers lookups with a default where nothing was edited.
 */
#include "engine/io/StoredForm.h"

namespace kova {
namespace {

/// Like the descriptions that fill it, this lasts as long as the process.
auto& EditedForms() {
    static std::map<std::pair<const TypeInfo*, std::string_view>, StoredForm> forms;
    return forms;
}

StoredForm DefaultForm(std::string_view field) { return {.xmlName = field.substr(field.starts_with('_') ? 1 : 0)}; }

}  // namespace

StoredForm& StoredForm::Edit(const TypeInfo& record, std::string_view field) {
    return EditedForms().try_emplace({&record, field}, DefaultForm(field)).first->second;
}

StoredForm StoredForm::Of(const TypeInfo& record, const FieldInfo& field) {
    // Goes from the record up through its bases, so an edit made for a base holds in its
    // subclasses, and the nearest one wins.
    for (const TypeInfo* type = &record; type; type = type->base) {
        if (const auto found = EditedForms().find({type, field.name}); found != EditedForms().end())
            return found->second;
    }
    return DefaultForm(field.name);
}

}  // namespace kova
