/*
 * Checks an address against a list of accepted schemes and raises one shared event for it; the
 * opening itself is left to subscribers.
 */
#include "engine/platform/Links.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace kova {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};

AppState<Event<const std::string&>> opened;

}  // namespace

void Links::Open(const std::string& url) {
    // Only the copy is in lower case, so `MAILTO:` passes and subscribers still get the address as
    // written.
    const std::string lower = ToLower(url);
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme); })) {
        Log::Warning("Will not open '{}': it is no web, mail or store address.", url);
        return;
    }
    (*opened)(url);
}

Event<const std::string&>& Links::OpenedEvent() { return *opened; }

}  // namespace kova
