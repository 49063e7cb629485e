/*
 * Registers both components and lets the listener report the renderer's state once on its first
 * frame.
 */
#include "game/framework/relays/VisibilityEventRelay.h"

#include "engine/render/Renderer.h"

namespace kova {

KOVA_PLAIN_TYPE(VisibilityEventRelay, Component);

KOVA_TYPE(VisibilityEventListener, Component) {
    KOVA_FIELDS(onVisible, onInvisible, checkVisibilityOnStart, renderer_);
}

void VisibilityEventListener::OnFirstFrame() {
    if (!checkVisibilityOnStart) return;
    if (!renderer_) renderer_ = Get<Renderer>();
    // Without a renderer, neither list fires.
    if (renderer_) (renderer_->isVisible() ? onVisible : onInvisible)();
}

}  // namespace kova
