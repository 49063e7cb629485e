#pragma once

#include <optional>

#include "engine/core/Asset.h"
#include "engine/scene/Routine.h"

namespace kova {

class Texture;

/// Fetches a text or a picture and keeps a copy in the data folder, or reads that copy. One job at a time.
class DataDownloadTask : public Object {
public:
    enum class DataType { Text, Texture };

    bool isDone = true;
    Asset<Texture> texture;  ///< Named after its file.
    std::optional<std::string> text;
    std::optional<std::string> error;  ///< A successful load leaves the one before it standing.

    /// An earlier copy survives every kind of failure.
    Routine DownloadAndSaveData(std::string downloadUrl, std::string relativeDirectoryAtPersistentDataPath,
                                std::string fileName, DataType dataType);
    /// Takes no time unless the picture is large, which is then read away from the frame. The size is that of the
    /// blank picture which stands in for a damaged file.
    Routine LoadSavedData(std::string relativeDirectoryAtPersistentDataPath, std::string fileName, DataType dataType,
                          int textureWidth = 1, int textureHeight = 1);

    void ResetData();  ///< Leaves `error`.

private:
    bool Begin();
};

}  // namespace kova
