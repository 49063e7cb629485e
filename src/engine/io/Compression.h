#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kova {

/// Scenes are packed this way. They are mostly meshes, and every cached bundle stays in memory.
std::string Compress(std::string_view bytes);

/// What `Decompress` gives. A large one lies in pages of its own, which go back to the system as soon as it is dropped:
/// a scene is unpacked, decoded and let go of at every load.
class Unpacked {
public:
    std::string_view bytes() const { return {storage_.get(), size_}; }
    operator std::string_view() const { return bytes(); }

private:
    friend Unpacked Decompress(std::string_view compressed);

    std::shared_ptr<char> storage_;
    std::size_t size_ = 0;
};

/// Throws a `DataError` for data that is damaged or claims an absurd size.
Unpacked Decompress(std::string_view compressed);

}  // namespace kova
