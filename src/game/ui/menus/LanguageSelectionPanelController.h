#pragma once

#include "engine/scene/Component.h"
#include "game/framework/settings/PrefsAccess.h"

namespace kova {

/// Says which language a button stands for.
class LanguageSelector : public Component {
public:
    static void Describe(TypeBuilder<LanguageSelector>& type);

    std::string language;
};

/// The choice of language at the first start.
class LanguageSelectionPanelController : public Component {
public:
    static void Describe(TypeBuilder<LanguageSelectionPanelController>& type);

    static constexpr std::string_view KeyIsLanguageSelected = "IsLanguageSelected";

    static bool IsLanguageSelected() { return PrefsAccess::Get<bool>(KeyIsLanguageSelected); }

    void SelectLangauge(LanguageSelector& selector);  ///< Only the first choice counts.

private:
    bool isSelected_ = false;
};

}  // namespace kova
