#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// A scripted event: an intro, a dialog, a story beat. `GameEventManager` plays them one at a time.
class GameEventObject : public Component {
public:
    static void Describe(TypeBuilder<GameEventObject>& type);

    bool playOneTimeOnly = false;  ///< Counts only for an event that is requested by name.
    bool destroyOnEnded = true;
    bool playOnStart = false;

    void PlayEvent();  ///< Joins the back of the queue.

    virtual void OnEventStarted() {}
    virtual Routine Play() = 0;  ///< Runs on the manager's object.
    virtual void OnEventEnded() {}

    void OnFirstFrame() override;
};

}  // namespace kova
