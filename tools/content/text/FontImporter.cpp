/*
 * Turns the entries of a fonts file, each a resource path with the font file to read, into Font
 * assets.
 */
#include "content/Importer.h"
#include "engine/ui/text/Font.h"

namespace kova {
namespace {

void ImportFonts(Source& source, Output& output) {
    for (const auto& [path, file] : source.yaml().members()) {
        Font font;
        font.SetName(file.AsString());
        font.file = ToBytes(source.ReadFile(file));
        try {
            // Tries the bytes out now, so that a bad font is blamed on its entry.
            font.Shape("Kova");
        } catch (const DataError& error) {
            file.Fail(error.what());
        }
        output.AddAsset(path, font);
    }
}

KOVA_IMPORTER({.suffix = ".fonts.yaml", .import = ImportFonts});

}  // namespace
}  // namespace kova
