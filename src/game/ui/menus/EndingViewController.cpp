/*
 * Registers the ending view's two panels as fields of its type.
 */
#include "game/ui/menus/EndingViewController.h"

#include "engine/ui/Canvas.h"

namespace kova {

KOVA_TYPE(EndingViewController, UIViewController) { KOVA_FIELDS(thanksPanel, splashImagePanel); }

}  // namespace kova
