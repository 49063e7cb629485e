/*
 * Draws one index by weight, or several indexes without repeats.
 */
#include "game/framework/helpers/RandomHelper.h"

#include <numeric>

#include "engine/core/Random.h"

namespace kova {

int RandomHelper::ChooseProbability(std::span<const float> probs) {
    float draw = std::accumulate(probs.begin(), probs.end(), 0.f) * Random::Value();
    for (int i = 0; i < std::ssize(probs); ++i) {
        // The weights lie end to end: with 1 and 3, a draw of 2.5 passes the first, leaves 1.5 and
        // lands in the second. A weight of 0 can't win here.
        if (draw < probs[i]) return i;
        draw -= probs[i];
    }
    return int(probs.size()) - 1;
}

std::vector<int> RandomHelper::GetRandomArrayIndexes(int indexesCount, int arrayLength) {
    std::vector<int> pool(std::max(arrayLength, 0));
    std::iota(pool.begin(), pool.end(), 0);

    std::vector<int> drawn;
    while (std::ssize(drawn) < indexesCount && !pool.empty()) {
        const auto pick = pool.begin() + Random::Range(0, int(pool.size()));
        drawn.push_back(*pick);
        // Keeps an index from being drawn twice; asking for 5 out of 3 ends with 3.
        pool.erase(pick);
    }
    return drawn;
}

}  // namespace kova
