#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kova {

class Sprite;

struct DialogSpeech {
    static void Describe(TypeBuilder<DialogSpeech>& type);

    std::string character;  ///< The name of the speaker's portrait.
    std::string text;       ///< Rich text.
    std::string image;      ///< The name of a picture to go with it, if any.
};

/// A conversation in one language.
struct DialogInfo {
    static void Describe(TypeBuilder<DialogInfo>& type);

    std::vector<DialogSpeech> content;
};

/// Finds dialogs and their pictures. Whatever is missing is none, silently.
class DialogInfoManager {
public:
    static constexpr std::string_view DataDirectoryInResources = "Dialog/Data";
    static constexpr std::string_view IconDirectoryInResources = "Dialog/Icons";
    static constexpr std::string_view ImageDirectoryInResources = "Dialog/Images";

    /// In the current language. One without speeches is logged, and counts as missing.
    static std::shared_ptr<DialogInfo> LoadDialogInfo(std::string_view name);
    static Asset<Sprite> LoadIcon(std::string_view name);
    static Asset<Sprite> LoadImage(std::string_view name);
};

}  // namespace kova
