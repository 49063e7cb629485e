/*
 * Reads and writes records as binary or XML, and turns exceptions into a log line and a failure
 * result. The three readers differ only in where the text comes from and what name the log gives
 * it; they all end in Read, which picks the format.
 */
#include "game/framework/DataSerializer.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Nrbf.h"
#include "engine/io/Resources.h"
#include "engine/io/Xml.h"

namespace kova {

bool DataSerializer::ReadText(Encoding encoding, std::string_view text, Typed target) {
    return Read(encoding, text, target, "data");
}

bool DataSerializer::ReadFile(Encoding encoding, const Path& file, Typed target) {
    if (const auto contents = Files::Read(file)) return Read(encoding, *contents, target, file.native());

    Log::Error("Cannot open {}", file.native());
    return false;
}

bool DataSerializer::ReadResource(Encoding encoding, std::string_view path, Typed target) {
    const auto asset = Resources::Load<TextAsset>(path);
    // A null asset ends the expression here, so Read is not reached and nothing is logged.
    return asset && Read(encoding, asset->text, target, path);
}

bool DataSerializer::Read(Encoding encoding, std::string_view text, Typed target, std::string_view sourceName) {
    // A failure may come halfway through the target. Make returns null when this gives false, so a
    // half-read object does not reach the caller.
    try {
        encoding == Encoding::Binary ? Nrbf::Read(text, target) : Xml::Read(text, target);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot read {}: {}", sourceName, error.what());
        return false;
    }
}

bool DataSerializer::WriteFile(Encoding encoding, Typed source, const Path& file) {
    try {
        // The record is encoded in full before Files::Write is entered, so one that cannot be
        // encoded leaves the file untouched.
        Files::Write(file, encoding == Encoding::Binary ? Nrbf::Write(source) : Xml::Write(source));
        return true;
    } catch (const std::system_error& error) {
        // This handler has to stand before the general one: system_error derives from
        // std::exception and would be caught there instead.
        Log::Error("{}", error.what());  // The disk's refusal names the file already.
        return false;
    } catch (const std::exception& error) {
        Log::Error("Cannot write {}: {}", file.native(), error.what());
        return false;
    }
}

std::optional<Bytes> DataSerializer::WriteBytes(Typed source) {
    try {
        return ToBytes(Nrbf::Write(source));
    } catch (const std::exception& error) {
        Log::Error("Cannot encode {}: {}", source.type->name, error.what());
        return std::nullopt;
    }
}

}  // namespace kova
