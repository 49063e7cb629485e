#pragma once

#include <span>
#include <vector>

namespace kova {

class RandomHelper {
public:
    /// An index drawn by weight. When nothing wins (all weights are 0) it is the last one, or -1 for no weights.
    static int ChooseProbability(std::span<const float> probs);

    /// Up to `indexesCount` distinct indexes below `arrayLength`, in the order drawn.
    static std::vector<int> GetRandomArrayIndexes(int indexesCount, int arrayLength);
};

}  // namespace kova
