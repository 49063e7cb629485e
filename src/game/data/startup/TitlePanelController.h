#pragma once

#include "engine/scene/Component.h"

namespace kova {

class TitlePanelController : public Component {
public:
    static void Describe(TypeBuilder<TitlePanelController>& type);

    void StartGame();  ///< To the main menu, by way of the cloud if the player syncs with it.
};

}  // namespace kova
