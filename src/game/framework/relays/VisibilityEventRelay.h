#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Renderer;

/// Passes the visibility calls of its object's renderer on as events.
class VisibilityEventRelay : public Component {
public:
    Event<VisibilityEventRelay&> BecameVisibleEvent;
    Event<VisibilityEventRelay&> BecameInvisibleEvent;

private:
    void OnBecameVisible() override { BecameVisibleEvent(*this); }
    void OnBecameInvisible() override { BecameInvisibleEvent(*this); }
};

/// The same for reactions wired in content.
class VisibilityEventListener : public Component {
public:
    static void Describe(TypeBuilder<VisibilityEventListener>& type);

    ReactionList<> onVisible;
    ReactionList<> onInvisible;
    bool checkVisibilityOnStart = false;

private:
    void OnFirstFrame() override;
    void OnBecameVisible() override { onVisible(); }
    void OnBecameInvisible() override { onInvisible(); }

    Ref<Renderer> renderer_;  ///< Its own object's, when not set.
};

}  // namespace kova
