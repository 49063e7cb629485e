#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// What the main menu shows when it opens: one of the two once-only tours, or else the day's reward, news and messages.
class InitialGameEventsController : public Component {
public:
    void OnFirstFrame() override;

private:
    Routine PlayStartOfDayEvents();
};

}  // namespace kova
