#pragma once

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace kova {

/// Gathers the mistakes of one run, so that a designer sees them all at once, and each only once.
class Diagnostics {
public:
    /// A message that doesn't say where it happened gets `fallback` in front.
    void Report(std::string message, Value::Origin fallback = {}) {
        const bool hasPlace = message.starts_with("content/") || message.starts_with("tests/");
        if (!hasPlace && fallback.file)
            message = fallback.file + (":" + std::to_string(fallback.line) + ": ") + message;
        if (std::ranges::find(errors_, message) == errors_.end()) errors_.push_back(std::move(message));
    }

    /// Says whether `work` went through.
    template <class Work>
    bool Try(Value::Origin fallback, Work work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            Report(error.what(), fallback);
            return false;
        }
    }

    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
};

}  // namespace kova
