/*
 * Path requests collect in one list shared by all seekers, and AnswerRequests works through it,
 * using request_ to tell whether an entry still wants an answer.
 */
#include "engine/navigation/Seeker.h"

namespace kova {
namespace {

AppState<std::vector<Ref<Seeker>>> waiting;

}  // namespace

KOVA_PLAIN_TYPE(Seeker, Component);

void Seeker::RequestPath(Vec3 start, Vec3 end) {
    if (!request_) waiting->push_back(this);
    request_ = {start, end};
}

void Seeker::AnswerRequests() {
    // Requests that the answers give rise to wait for the next frame.
    const std::size_t count = waiting->size();
    // Handlers may append requests and make the vector reallocate, hence the index instead of an
    // iterator.
    for (std::size_t i = 0; i < count; ++i) {
        Seeker* seeker = (*waiting)[i].get();
        if (!seeker || !seeker->request_) continue;

        // The request is cleared before the event, so a handler that asks again is queued anew.
        const auto [start, end] = *std::exchange(seeker->request_, std::nullopt);
        Guarded(seeker, "PathCompletedEvent", [&] {
            NavigationPath& answer = seeker->answer_;
            if (const Ref<Navigation> navigation = Navigation::current()) {
                navigation->FindPath(start, end, answer);
            } else {
                answer = {.error = "The scene has no navigation mesh."};
            }
            seeker->PathCompletedEvent(answer);
        });
    }
    waiting->erase(waiting->begin(), waiting->begin() + count);
}

}  // namespace kova
