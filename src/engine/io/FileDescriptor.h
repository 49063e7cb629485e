#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace kova {

/// An open file that closes itself. False when it could not be opened; `errno` then says why.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& file, int flags)
        : descriptor_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this) close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace kova
