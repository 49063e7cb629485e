#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace kova {

class DataDownloadTask;
class Renderer;
class Texture;

/// Puts pictures from the web on renderers. Each comes from memory if it can, else from the web (once), else from the
/// copy on disk.
class TextureDownloader : public Component {
public:
    /// Gets no error whenever the renderer got a picture.
    using DownloadResultDelegate = std::function<void(const std::optional<std::string>& error)>;

    struct Picture {
        std::string downloadUrl;
        std::string relativeDirectoryAtPersistentDataPath;
        std::string fileName;
        std::string textureName;  ///< Its key in memory.
        int textureWidth = 1;
        int textureHeight = 1;
    };

    static void Describe(TypeBuilder<TextureDownloader>& type);

    int cacheSize = 10;

    void StartDownloadTexture(Ref<Renderer> renderer, Picture picture,
                              DownloadResultDelegate downloadCompletedAction = {});
    void StopAllDownloads() { StopAllRoutines(); }  ///< Their callbacks are never called.

    /// A full cache drops its oldest texture, and destroys it unless it is on show.
    void CacheTexture(const Asset<Texture>& texture);
    Asset<Texture> GetCachedTexture(std::string_view textureName) const;
    bool IsTextureUnused(const Asset<Texture>& texture) const;
    static bool IsInternetConnectionAvailable();

private:
    Routine DownloadingTexture(Ref<Renderer> renderer, Picture picture, DownloadResultDelegate downloadCompletedAction);
    Routine Obtain(Ref<DataDownloadTask> task, Picture picture);
    void Assign(Renderer& renderer, const Asset<Texture>& texture);
    bool IsCached(const Asset<Texture>& texture) const;

    std::vector<Asset<Texture>> cachedTextures_;  ///< Oldest first.
    std::set<Asset<Texture>> madeTextures_;
    std::set<std::string> downloadedTextureNames_;
    std::set<Ref<Renderer>> textureAssignRenderer_;
};

/// The size of a picture that is yet to be downloaded.
struct TextureMetadata {
    static void Describe(TypeBuilder<TextureMetadata>& type);

    /// By name, from an XML resource. Empty when there is none.
    static std::map<std::string, TextureMetadata> LoadTextureMetadataset(std::string_view filePathInResources);

    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace kova
