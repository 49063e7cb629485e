#pragma once

#include <cstdint>
#include <memory>

namespace kova {

/// Lets the GPU's copy of a texture or mesh tell when the original has changed and when it is gone.
/// A copy of the original is another thing, and so gets a revision of its own.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    Revision& operator=(const Revision&) {
        Advance();
        return *this;
    }

    void Advance() { ++*number_; }
    const std::shared_ptr<std::uint64_t>& number() const { return number_; }

private:
    std::shared_ptr<std::uint64_t> number_ = std::make_shared<std::uint64_t>(1);
};

}  // namespace kova
