/*
 * Turns button events into the start and end of a hover, whose state is kept by the character
 * controller and not here.
 */
#include "game/gadgets/gadgets/HoverGadget.h"

#include "game/entities/control/EntityCharacterController.h"

namespace kova {

KOVA_PLAIN_TYPE(HoverGadget, PlayerGadget);

// Teardown asks this too, perhaps before Initialize has set the controller.
bool HoverGadget::isRunning() const { return playerCharacterController && playerCharacterController->isHovering(); }

void HoverGadget::OnActionButtonDown() { playerCharacterController->StartHover(); }

void HoverGadget::OnActionButtonPressed() {
    if (playerCharacterController->isGrounded()) Cancel();
}

void HoverGadget::Cancel() { playerCharacterController->EndHover(); }

}  // namespace kova
