/*
 * Reads the command line, runs CompileContent once and reports mistakes on stderr, with exit code
 * 1 for any mistake or exception caught here and 0 otherwise.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content/pipeline/Compiler.h"

int main(int argc, char** argv) {
    kova::CompileOptions options;
    CLI::App app("Compiles Kova's content into the resource pack and the level bundles.");
    app.add_option("--root", options.root, "The project's folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--output", options.output, "Where the packs go")->required();
    app.add_option("--cache", options.cache, "Where slow imports are kept")->envname("KOVA_CONTENT_CACHE");
    CLI11_PARSE(app, argc, argv);
    options.root = std::filesystem::canonical(options.root);
    // The default lies beside the output, not inside it: "out/packs" gives "out/content-cache".
    if (options.cache.empty()) options.cache = options.output.parent_path() / "content-cache";

    try {
        const kova::CompileResult result = kova::CompileContent(options);
        for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
        if (!result.wasUpToDate)
            fmt::print("Content: {} entries, {} mistakes.\n", result.entryCount, result.errors.size());
        // Errors count even when everything was up to date, so a repeated run does not hide them.
        return result.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
