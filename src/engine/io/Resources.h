#pragma once

#include "engine/core/Reflection.h"
#include "engine/io/Pack.h"

namespace kova {

/// A file that the game reads as it is: XML, CSV, plain text.
class TextAsset : public Resource {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    std::string text;
};

/// Finds compiled content by its path, without an extension. What is missing is none, silently; what was loaded once
/// is kept. Templates have their own door: see Templates.h.
class Resources {
public:
    template <class T>
    static Asset<T> Load(std::string_view path) {
        return Asset<T>(std::static_pointer_cast<T>(Load(path, TypeOf<T>())));
    }

    /// Every `T` in a folder and below it, sorted by path.
    template <class T>
    static std::vector<Asset<T>> LoadAll(std::string_view folder) {
        std::vector<Asset<T>> assets;
        for (const std::string& path : List(folder)) {
            if (Asset<T> asset = Load<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    static std::shared_ptr<Resource> Load(std::string_view path, const TypeInfo& type);
    static std::vector<std::string> List(std::string_view folder);

    /// Makes an asset that code built findable, in front of any packed one.
    static void Add(std::string_view path, const AnyAsset& asset);
    /// Forgets a loaded asset. Those who hold it can still use it.
    static void Release(const AnyAsset& asset);

    /// Later packs hide the entries of earlier ones.
    static void Mount(std::shared_ptr<const Pack> pack);
    static void Unmount(const std::shared_ptr<const Pack>& pack);
    /// The data of the latest mounted entry of that path and type, read now; none when there is no such entry. Throws a
    /// `DataError` when its pack cannot be read.
    static std::optional<Pack::Data> ReadEntry(std::string_view path, std::string_view type);
    static bool HasEntry(std::string_view path, std::string_view type);

    /// The folder of the shipped pack, where the other shipped files lie too.
    static const std::filesystem::path& shippedFolder();
    static void SetShippedFolder(std::filesystem::path folder);
};

}  // namespace kova
