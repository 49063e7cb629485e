#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// Described records as binary object graphs in the published MS-NRBF format, with lists, dictionaries, enumerations
/// and dates in their standard layouts. What several `shared_ptr`s share is stored once, and shared again when read.
class Nrbf {
public:
    /// Safe for bytes from outside: only the classes that `T`'s fields call for are ever made, whatever library the
    /// stream names. Absent members are zero, unknown ones are skipped, and lists and maps lose their null items.
    /// Throws a `DataError` for a stream that is damaged, cyclic, oversized or holds something other than a `T`.
    template <class T>
    static std::shared_ptr<T> Read(std::string_view bytes) {
        std::shared_ptr<T> result;
        Read(bytes, TypedOf(result));
        return result;
    }
    static void Read(std::string_view bytes, Typed target);

    /// Throws a `DataError` for a field that has no stored form, such as a handle.
    static std::string Write(Typed source);
};

}  // namespace kova
