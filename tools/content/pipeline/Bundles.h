#pragma once

#include <map>

#include "engine/core/Value.h"
#include "engine/io/Pack.h"

namespace kova {

/// The bundles that "*.bundles.yaml" declares, and all that follows from them: their files, the game's manifest and
/// list of shipped bundles, and the server's dataset. A bundle that no scene is in yet is left out of everything.
class Bundles {
public:
    /// The type of the one entry that the importer makes. It is never written.
    static constexpr std::string_view kDeclarations = "BundleDeclarations";

    struct Built {
        std::map<std::string, std::string> files;  ///< By their path from the output folder.
        std::map<std::string, std::string> texts;  ///< By their resource path.
    };

    /// The output's folders that hold nothing but bundles.
    static constexpr std::string_view kFolders[] = {"bundle", "server/bundles"};

    void Declare(const Value& declarations) { declarations_ = declarations; }
    /// Fails at `name` for a bundle that isn't declared.
    void Require(const Value& name) const;

    /// `scenes` holds each bundle's scenes, by the bundle's name.
    Built Build(const std::map<std::string, std::vector<Pack::Item>>& scenes) const;

private:
    Value declarations_;
};

}  // namespace kova
