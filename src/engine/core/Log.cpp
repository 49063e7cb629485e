/*
 * Passes a log line to the redirected sink if there is one, and otherwise to a coloured stderr
 * logger made on first use.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace kova {
namespace {

// Recursive because the sink runs with the lock held: if it logs in turn, a plain mutex would
// deadlock.
std::recursive_mutex mutex;
Log::Sink redirection;

spdlog::logger& Console() {
    static const auto console = [] {
        auto logger = spdlog::stderr_color_mt("kova");
        logger->set_pattern("%T.%e %^%l%$: %v");
        return logger;
    }();
    return *console;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (redirection) return redirection(level, text);

    switch (level) {
        case LogLevel::Info: return Console().info(text);
        case LogLevel::Warning: return Console().warn(text);
        case LogLevel::Error: return Console().error(text);
    }
}

void Log::Redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    redirection = std::move(sink);
}

}  // namespace kova
