#pragma once

#include <string>

#include "engine/core/Event.h"

namespace kova {

/// Hands addresses to the player's browser, mail program or app store.
class Links {
public:
    /// Takes http, https, mailto and market addresses. Some come from servers, so any other is logged and refused.
    static void Open(const std::string& url);

    /// Raised for each accepted address. The window listens and does the opening; tests can listen too.
    static Event<const std::string&>& OpenedEvent();
};

}  // namespace kova
