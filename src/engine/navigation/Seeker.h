#pragma once

#include "engine/navigation/Navigation.h"

namespace kova {

/// Asks the scene's `Navigation` for paths on behalf of one walker.
class Seeker : public Component {
public:
    Event<const NavigationPath&> PathCompletedEvent;

    /// The answer comes in a later frame. A newer request replaces one that is pending, and deactivation drops it.
    void RequestPath(Vec3 start, Vec3 end);
    bool isPending() const { return request_.has_value(); }

    void OnDeactivated() override { request_.reset(); }

    /// Answers the requests that are waiting. The engine calls this at the start of a frame.
    static void AnswerRequests();

private:
    struct Request {
        Vec3 start, end;
    };

    std::optional<Request> request_;
    NavigationPath answer_;  ///< The last answer, kept for its room.
};

}  // namespace kova
