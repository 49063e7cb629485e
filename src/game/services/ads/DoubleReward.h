#pragma once

#include <string_view>

#include "engine/core/Time.h"

namespace kova {

/// Asks whether the player would watch a video to have the crons of a result twice, when a video is at hand and the
/// last accepted offer lies far enough back. A yes moves `nextOfferTime` on by `interval` seconds and starts the
/// video; the caller pays when it has been watched to the end.
void OfferDoubleReward(DateTime& nextOfferTime, std::string_view prompt, double interval);

}  // namespace kova
