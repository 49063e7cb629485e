#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// JSON text to untyped `Value`s or described records, and back.
class Json {
public:
    /// Throws a `DataError` for text that is malformed, or too deep or too large to be anything of ours.
    static Value Parse(std::string_view text);
    static std::optional<Value> TryParse(std::string_view text);

    /// Compact, with members in their order. Numbers that JSON cannot hold are written as null.
    static std::string Write(const Value& value);

    /// Keys are matched to fields by name. Unknown keys are skipped; absent and null ones leave the default.
    template <class T>
    static T Read(std::string_view text) {
        T result{};
        Read(text, TypedOf(result));
        return result;
    }
    static void Read(std::string_view text, Typed target);
};

}  // namespace kova
