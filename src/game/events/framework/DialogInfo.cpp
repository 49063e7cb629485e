/*
 * Builds resource paths from plain names and loads what is there: dialogs from a folder for the
 * current language, pictures from folders that all languages share.
 */
#include "game/events/framework/DialogInfo.h"

#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

KOVA_TYPE(DialogSpeech) {
    KOVA_FIELDS(character, text, image);
    type.Names("character", NamedThing::Picture, DialogInfoManager::IconDirectoryInResources);
    type.Names("image", NamedThing::Picture, DialogInfoManager::ImageDirectoryInResources);
}

KOVA_TYPE(DialogInfo) { KOVA_FIELDS(content); }

std::shared_ptr<DialogInfo> DialogInfoManager::LoadDialogInfo(std::string_view name) {
    // If the language is written "en", the name "Intro" gives "Dialog/Data/en/Intro".
    const auto path = fmt::format("{}/{}/{}", DataDirectoryInResources, LocalizationManager::currentLanguage(), name);
    const auto dialog = DataSerializer::DeserializeXmlInResources<DialogInfo>(path);
    // A failed load leaves here as null and a usable dialog as it is; only an empty one goes on to
    // be logged. Whoever gets a dialog can therefore count on a first speech.
    if (!dialog || !dialog->content.empty()) return dialog;

    Log::Error("The dialog at {} has no speeches.", path);
    return nullptr;
}

Asset<Sprite> DialogInfoManager::LoadIcon(std::string_view name) {
    return Resources::Load<Sprite>(fmt::format("{}/{}", IconDirectoryInResources, name));
}

Asset<Sprite> DialogInfoManager::LoadImage(std::string_view name) {
    return Resources::Load<Sprite>(fmt::format("{}/{}", ImageDirectoryInResources, name));
}

}  // namespace kova
