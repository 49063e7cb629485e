#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// Described records as XML documents. The root is named after the type ("ArrayOfX" for a list), each field is an
/// element, each item of a list an element named after its type. Enumerations go by name, and `xsi:type` marks a
/// subclass. Maps and handles are left out. See StoredForm.h for fields whose element has another name.
class Xml {
public:
    /// Absent elements leave the defaults, unknown ones are skipped, and values go through their setters.
    /// Throws a `DataError`. Null only for a document whose root is nil.
    template <class T>
    static std::shared_ptr<T> Read(std::string_view text) {
        std::shared_ptr<T> result;
        Read(text, TypedOf(result));
        return result;
    }
    static void Read(std::string_view text, Typed target);

    static std::string Write(Typed source) { return Write(source, *source.type); }
    /// For a reader that expects `declared`, which may be a base of what is written.
    static std::string Write(Typed source, const TypeInfo& declared);
};

}  // namespace kova
