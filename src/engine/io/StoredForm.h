#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// How a field is stored where its name and type don't say it all. Set it in the record's `Describe`:
///
///     StoredForm::Edit<Loadout>("slots").isArray = true;
struct StoredForm {
    /// Its XML element; empty to leave it out. By default the field's name without a leading underscore.
    std::string_view xmlName;
    bool isArray = false;  ///< In a binary stream: a plain array, not a generic list.

    template <class Record>
    static StoredForm& Edit(std::string_view field) {
        return Edit(TypeOf<Record>(), field);
    }
    static StoredForm& Edit(const TypeInfo& record, std::string_view field);
    static StoredForm Of(const TypeInfo& record, const FieldInfo& field);
};

}  // namespace kova
