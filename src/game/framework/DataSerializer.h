#pragma once

#include <filesystem>

#include "engine/core/Reflection.h"

namespace kova {

/// Records to files and bytes, and back. Nothing here throws: a failure is logged, and gives null or false.
/// A file is replaced only once its new contents are safely written.
class DataSerializer {
public:
    using Path = std::filesystem::path;

    template <class T>
    static bool SerializeBinaryData(const T& dataObject, const Path& dataFilePath) {
        return WriteFile(Encoding::Binary, TypedOf(dataObject), dataFilePath);
    }
    template <class T>
    static std::optional<Bytes> SerializeBinaryData(const T& dataObject) {
        return WriteBytes(TypedOf(dataObject));
    }

    /// Accepts no class but those that a `T` is made of, so the bytes may come from anywhere.
    template <class T>
    static std::shared_ptr<T> DeserializeBinaryData(const Path& dataFilePath) {
        return Make<T>(ReadFile, Encoding::Binary, dataFilePath);
    }
    template <class T>
    static std::shared_ptr<T> DeserializeBinaryData(const Bytes& data) {
        return Make<T>(ReadText, Encoding::Binary, AsText(data));
    }

    /// `T` may be a `std::vector` of records.
    template <class T>
    static std::shared_ptr<T> DeserializeXml(std::string_view xmlContent) {
        return Make<T>(ReadText, Encoding::Xml, xmlContent);
    }
    template <class T>
    static std::shared_ptr<T> DeserializeXmlFromFile(const Path& dataFilePath) {
        return Make<T>(ReadFile, Encoding::Xml, dataFilePath);
    }
    /// A missing resource is the one failure that is not logged.
    template <class T>
    static std::shared_ptr<T> DeserializeXmlInResources(std::string_view dataFileInResources) {
        return Make<T>(ReadResource, Encoding::Xml, dataFileInResources);
    }

    template <class T>
    static bool SerializeXmlToFile(const T& dataObject, const Path& dataFilePath) {
        return WriteFile(Encoding::Xml, TypedOf(dataObject), dataFilePath);
    }

private:
    enum class Encoding { Binary, Xml };

    template <class T, class Reader, class Source>
    static std::shared_ptr<T> Make(Reader read, Encoding encoding, const Source& source) {
        std::shared_ptr<T> result;
        return read(encoding, source, TypedOf(result)) ? result : nullptr;
    }

    static bool ReadText(Encoding encoding, std::string_view text, Typed target);
    static bool ReadFile(Encoding encoding, const Path& file, Typed target);
    static bool ReadResource(Encoding encoding, std::string_view path, Typed target);
    static bool Read(Encoding encoding, std::string_view text, Typed target, std::string_view sourceName);
    static bool WriteFile(Encoding encoding, Typed source, const Path& file);
    static std::optional<Bytes> WriteBytes(Typed source);
};

}  // namespace kova
