#pragma once

#include "game/events/framework/GameEventObject.h"
#include "game/events/framework/GameEventUtil.h"

namespace kova {

/// An event that is written in the steps of `GameEventUtil`.
class GameScript : public GameEventObject, protected GameEventUtil {};

}  // namespace kova
