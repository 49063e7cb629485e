#include "game/framework/web/TextureDownloader.h"

#include "engine/net/WebRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/web/DataDownloadTask.h"

namespace kova {

KOVA_TYPE(TextureDownloader, Component) {
    KOVA_FIELDS(cacheSize);
    KOVA_METHODS(StopAllDownloads);
}

void TextureDownloader::StartDownloadTexture(Ref<Renderer> renderer, Picture picture,
                                             DownloadResultDelegate downloadCompletedAction) {
    Start(DownloadingTexture(renderer, std::move(picture), std::move(downloadCompletedAction)));
}

Routine TextureDownloader::DownloadingTexture(Ref<Renderer> renderer, Picture picture,
                                              DownloadResultDelegate downloadCompletedAction) {
    DataDownloadTask task;
    task.texture = GetCachedTexture(picture.textureName);
    if (task.texture) {
        Log::Info("Found the cache of {}", picture.textureName);
    } else {
        co_await Obtain(task, picture);
    }

    if (task.texture && renderer) Assign(*renderer, task.texture);
    if (downloadCompletedAction) downloadCompletedAction(task.texture ? std::nullopt : task.error);
}

Routine TextureDownloader::Obtain(Ref<DataDownloadTask> task, Picture picture) {
    constexpr auto kTexture = DataDownloadTask::DataType::Texture;
    const std::string folder = picture.relativeDirectoryAtPersistentDataPath;

    if (!downloadedTextureNames_.contains(picture.textureName) && IsInternetConnectionAvailable()) {
        co_await task->DownloadAndSaveData(picture.downloadUrl, folder, picture.fileName, kTexture);
        if (!task->error) downloadedTextureNames_.insert(picture.textureName);
    }
    if (!task->texture)
        co_await task->LoadSavedData(folder, picture.fileName, kTexture, picture.textureWidth, picture.textureHeight);
    if (!task->texture) co_return;

    task->texture->SetName(picture.textureName);
    std::erase_if(madeTextures_, [](const auto& made) { return !made; });
    madeTextures_.insert(task->texture);
    CacheTexture(task->texture);
}

void TextureDownloader::Assign(Renderer& renderer, const Asset<Texture>& texture) {
    const Asset<Texture> replaced = std::exchange(renderer.material()->texture, texture);
    textureAssignRenderer_.emplace(renderer);
    if (replaced && madeTextures_.contains(replaced) && !IsCached(replaced) && IsTextureUnused(replaced))
        replaced->Destroy();
}

void TextureDownloader::CacheTexture(const Asset<Texture>& texture) {
    if (!cachedTextures_.empty() && std::ssize(cachedTextures_) >= cacheSize) {
        const Asset<Texture> oldest = cachedTextures_.front();
        cachedTextures_.erase(cachedTextures_.begin());
        if (oldest && oldest != texture && IsTextureUnused(oldest)) oldest->Destroy();
    }

    if (std::ssize(cachedTextures_) < cacheSize && !IsCached(texture)) {
        if (GetCachedTexture(texture->name())) {
            Log::Error("The cache already contains a texture named {}", texture->name());
        } else {
            cachedTextures_.push_back(texture);
        }
    }
    Log::Info("Cached textures count: {}", cachedTextures_.size());
}

Asset<Texture> TextureDownloader::GetCachedTexture(std::string_view textureName) const {
    const auto found = std::ranges::find_if(
        cachedTextures_, [&](const auto& cached) { return cached && cached->name() == textureName; });
    return found == cachedTextures_.end() ? nullptr : *found;
}

bool TextureDownloader::IsCached(const Asset<Texture>& texture) const {
    return std::ranges::find(cachedTextures_, texture) != cachedTextures_.end();
}

bool TextureDownloader::IsTextureUnused(const Asset<Texture>& texture) const {
    return std::ranges::none_of(textureAssignRenderer_, [&](const auto& renderer) {
        return renderer && renderer->material()->texture == texture;
    });
}

bool TextureDownloader::IsInternetConnectionAvailable() { return Network::isReachable(); }

KOVA_TYPE(TextureMetadata) { KOVA_FIELDS(name, width, height); }

std::map<std::string, TextureMetadata> TextureMetadata::LoadTextureMetadataset(std::string_view filePathInResources) {
    std::map<std::string, TextureMetadata> byName;
    if (const auto entries =
            DataSerializer::DeserializeXmlInResources<std::vector<TextureMetadata>>(filePathInResources)) {
        for (const TextureMetadata& entry : *entries) byName[entry.name] = entry;
    }
    return byName;
}

}  // namespace kova
