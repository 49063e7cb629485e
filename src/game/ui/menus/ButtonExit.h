#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Quits the app, once the player has confirmed it.
class ButtonExit : public Component {
public:
    static void Describe(TypeBuilder<ButtonExit>& type);

    std::string messageExit;  ///< A text, or its key in the localisation table.

    void Exit();
};

}  // namespace kova
