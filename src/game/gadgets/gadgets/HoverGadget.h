#pragma once

#include "game/gadgets/gadgets/PlayerGadget.h"

namespace kova {

/// Keeps the character in the air while the button is held. It costs nothing.
class HoverGadget : public PlayerGadget {
public:
    bool isRunning() const override;

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override { Cancel(); }
    void Cancel() override;
};

}  // namespace kova
