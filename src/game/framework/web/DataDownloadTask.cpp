#include "game/framework/web/DataDownloadTask.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "game/framework/helpers/PathHelper.h"

namespace kova {

namespace {

std::string FolderAt(std::string_view relativeDirectory) {
    return PathHelper::Combine(Files::dataFolder().string(), relativeDirectory);
}

Asset<Texture> Named(Asset<Texture> texture, const std::string& fileName) {
    texture->SetName(std::filesystem::path(fileName).stem());
    return texture;
}

void Save(const std::string& folder, std::string_view fileName, std::string_view bytes) {
    if (std::filesystem::create_directories(folder)) Log::Info("Create directory at {}", folder);

    const std::string path = PathHelper::Combine(folder, fileName);
    Files::Write(path, bytes);
    Log::Info("Save file at {}", path);
}

}  // namespace

Routine DataDownloadTask::DownloadAndSaveData(std::string downloadUrl,
                                              std::string relativeDirectoryAtPersistentDataPath, std::string fileName,
                                              DataType dataType) {
    if (!Begin()) co_return;

    const WebRequest request = WebRequest::Get(downloadUrl);
    co_await request;

    error = request.isOk() ? std::nullopt : std::optional(request.error());
    if (!error && dataType == DataType::Texture) {
        const PictureDecoding picture(request.text(), "the picture from " + downloadUrl);
        co_await Until([picture] { return picture.isDone(); });
        if (picture.isPicture()) {
            texture = Named(picture.texture(), fileName);
        } else {
            error = "The reply is not an image.";
        }
    }
    if (!error && dataType == DataType::Text) text = request.text();
    try {
        if (!error) Save(FolderAt(relativeDirectoryAtPersistentDataPath), fileName, request.text());
    } catch (const std::system_error& failure) {
        error = failure.what();
    }
    if (error) Log::Error("{} {}", downloadUrl, *error);
    isDone = true;
}

Routine DataDownloadTask::LoadSavedData(std::string relativeDirectoryAtPersistentDataPath, std::string fileName,
                                        DataType dataType, int textureWidth, int textureHeight) {
    if (!Begin()) co_return;

    const std::string path = PathHelper::Combine(FolderAt(relativeDirectoryAtPersistentDataPath), fileName);
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        error = fmt::format("The file path {} does not exist.", path);
        Log::Error(*error);
    } else if (dataType == DataType::Text) {
        text = bytes;
    } else {
        const PictureDecoding picture(*bytes, path);
        co_await Until([picture] { return picture.isDone(); });
        texture = Named(picture.texture(), fileName);
        if (!picture.isPicture()) texture->SetBitmap(Bitmap::Filled(textureWidth, textureHeight));
    }
    isDone = true;
}

bool DataDownloadTask::Begin() {
    if (!isDone) {
        Log::Error("Cannot start another routine while the current one is not done.");
        return false;
    }
    isDone = false;
    ResetData();
    return true;
}

void DataDownloadTask::ResetData() {
    texture = nullptr;
    text.reset();
}

}  // namespace kova
