/*
 * Puts the localised exit question in a yes/no message box and asks the engine to quit only when
 * the answer is Yes; with another answer the game goes on.
 */
#include "game/ui/menus/ButtonExit.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/views/MessageBox.h"

namespace kova {

KOVA_TYPE(ButtonExit, Component) {
    KOVA_FIELDS(messageExit);
    KOVA_METHODS(Exit);
}

void ButtonExit::Exit() {
    const auto quitOnYes = [](MessageBoxResult answer) {
        if (answer != MessageBoxResult::Yes) return;
        Engine::RequestQuit();
        Log::Info("Game exit.");
    };
    MessageBox::instance()->Show(LocalizationManager::Localize(messageExit), MessageBoxButtons::YesNo, quitOnYes);
}

}  // namespace kova
