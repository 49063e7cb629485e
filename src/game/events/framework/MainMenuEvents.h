#pragma once

#include "game/events/framework/GameEventObject.h"

namespace kova {

// What the main menu may show at the start of a day. None waits for its panel to close.

/// Points out the button that leads to the updates.
class ProceedGameUpdateEvent : public GameEventObject {
public:
    Routine Play() override;
};

/// Points out the button that leads to the store.
class ProceedStoreEvent : public GameEventObject {
public:
    Routine Play() override;
};

class DailyRewardEvent : public GameEventObject {
public:
    Routine Play() override;
};

class DailyNewsEvent : public GameEventObject {
public:
    Routine Play() override;
};

class PopUpMessageEvent : public GameEventObject {
public:
    Routine Play() override;
};

}  // namespace kova
