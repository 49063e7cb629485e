#include "engine/core/AppState.h"

#include <vector>

namespace kova::detail {
namespace {

struct LiveState {
    void* state;
    void (*clear)(void*);
};

constinit std::vector<LiveState> liveStates;

}  // namespace

void ClearAtShutdown(void* state, void (*clear)(void*)) { liveStates.push_back({state, clear}); }

void ClearAppStates() {
    // Newest first. A destructor may bring another state to life, which then goes next.
    while (!liveStates.empty()) {
        const LiveState newest = liveStates.back();
        liveStates.pop_back();
        newest.clear(newest.state);
    }
}

}  // namespace kova::detail
